/*
 * Checks how a notifier's state is built, changed by its operations and rebuilt when something it
 * watches changes. GreetingNotifier watches one provider in build() and merely reads another in an
 * operation, which tells a dependency from a plain read. The providers at namespace scope are
 * shared between tests, but state belongs to a container, so each test makes its own and starts
 * from a fresh build. The build counter is an ordinary global, so the test that checks it sets it
 * to zero first.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace ks = kinu::state;
using kinu::state::testing::IntCell;
using kinu::testing::nextTurn;

namespace {

const auto keepAlive = ks::Lifetime::KeepAlive;

inline const ks::NotifierProvider<IntCell> nameCell{"nameCell", keepAlive};
inline const ks::NotifierProvider<IntCell> suffixCell{"suffixCell", keepAlive};
int greetingBuilds = 0;

class GreetingNotifier : public ks::Notifier<QString> {
public:
    QString build() override {
        ++greetingBuilds;
        return QStringLiteral("hello %1").arg(ref().watch(nameCell));
    }
    void shout() { setState(state() + QLatin1Char('!')); }
    // Reads another provider without depending on it.
    void sign() { setState(state() + QStringLiteral(" #%1").arg(ref().read(suffixCell))); }
    // Sets a state equal to the present one, which must reach no listener.
    void keep() { setState(state()); }
};
inline const ks::NotifierProvider<GreetingNotifier> greetingProvider{"greetingProvider", keepAlive};

TEST(Notifiers, StateChangesThroughNamedOperationsAndABuildResetsIt) {
    greetingBuilds = 0;
    ks::Container container;
    std::vector<QString> seen;
    // This listener is not fired immediately, so the built "hello 0" is missing from `seen`, which
    // starts with the first change.
    const auto subscription = container.listen(
        greetingProvider, [&](const QString *, const QString &next) { seen.push_back(next); });
    GreetingNotifier &notifier = container.read(greetingProvider.notifier());

    notifier.shout();
    notifier.keep();
    container.read(suffixCell.notifier()).set(7);
    notifier.sign();
    EXPECT_EQ(container.read(greetingProvider), QStringLiteral("hello 0! #7"));
    EXPECT_EQ(seen,
              (std::vector<QString>{QStringLiteral("hello 0!"), QStringLiteral("hello 0! #7")}))
        << "keeping an equal state notified the listener";

    // The suffix was read in sign(), outside build(). Had that made a dependency, this change
    // would rebuild the greeting by the next turn and the count would be 2.
    container.read(suffixCell.notifier()).set(8);
    nextTurn();
    EXPECT_EQ(greetingBuilds, 1) << "read() in an operation added a dependency";

    // The name was watched in build(), so the next read rebuilds from it. The result is "hello 2",
    // without the "!" and " #7" that the operations had added to the old state.
    container.read(nameCell.notifier()).set(2);
    EXPECT_EQ(container.read(greetingProvider), QStringLiteral("hello 2"));
    EXPECT_EQ(greetingBuilds, 2);
    EXPECT_EQ(&container.read(greetingProvider.notifier()), &notifier)
        << "a rebuild keeps the notifier object";
}

TEST(Notifiers, AnOperationAfterADependencyChangedSeesTheRebuiltState) {
    ks::Container container;
    GreetingNotifier &notifier = container.read(greetingProvider.notifier());
    container.read(nameCell.notifier()).set(5);
    notifier.shout(); // state() brings the notifier up to date before it changes it
    // The rebuild comes first and gives "hello 5", then the mark is added. In the other order the
    // rebuild would discard the mark.
    EXPECT_EQ(container.read(greetingProvider), QStringLiteral("hello 5!"));
}

// Its setState() call must raise std::logic_error, so build() does not get as far as returning 0
// and the read throws.
class EagerNotifier : public ks::Notifier<int> {
public:
    int build() override {
        setState(1);
        return 0;
    }
};

class BrokenNotifier : public ks::Notifier<int> {
public:
    int build() override { throw std::runtime_error("settings unreadable"); }
    void repair() { setState(3); }
};

TEST(Notifiers, SetStateInsideBuildAndAThrowingBuildBecomeTheBuildsError) {
    const ks::NotifierProvider<EagerNotifier> eager{"eager", keepAlive};
    const ks::NotifierProvider<BrokenNotifier> broken{"broken", keepAlive};
    ks::Container container;
    EXPECT_THROW(container.read(eager), std::logic_error);
    try {
        container.read(broken);
        FAIL() << "the build error was not rethrown";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "settings unreadable");
    }
    // The notifier exists even though its build failed; its operations set a state.
    container.read(broken.notifier()).repair();
    // The state set by repair() takes the place of the stored error. Running build() again would
    // throw, so this read must use the 3.
    EXPECT_EQ(container.read(broken), 3);
}

class TickNotifier : public ks::Notifier<int> {
public:
    // Returns the number of its own run: 1 at first, 2 after again(). The count works only because
    // the same object is kept across rebuilds.
    int build() override { return ++m_builds; }
    void again() { ref().invalidateSelf(); }

private:
    int m_builds = 0;
};

TEST(Notifiers, InvalidatingItselfRebuildsOnTheNextTurn) {
    const ks::NotifierProvider<TickNotifier> tick{"tick", keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(tick), 1);
    container.read(tick.notifier()).again();
    nextTurn();
    std::vector<int> seen;
    // Firing immediately puts the present state in `seen`. A single 2 means one rebuild, not none
    // or several.
    const auto subscription = container.listen(
        tick, [&](const int *, const int &next) { seen.push_back(next); }, true);
    EXPECT_EQ(seen, std::vector<int>{2});
}

} // namespace
