/*
 * Exercises listeners made through a container or a build's ref: when a callback runs, which
 * previous and next values it gets, and what ends the calls. Tests make their own providers and
 * container, change a notifier's state through one of its operations, and compare what the
 * callbacks recorded. The subscription from container.listen() must be held, because destroying it
 * ends the calls. Container listeners are expected to hear a change before the setting call
 * returns, so those tests check without turning the event loop.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ks = kinu::state;
using kinu::state::testing::IntCell;
using kinu::testing::nextTurn;

namespace {

const auto keepAlive = ks::Lifetime::KeepAlive;

// What a listener was called with: the previous value (nullopt for null) and the next one.
using Call = std::pair<std::optional<int>, int>;

// The returned lambda refers to `calls`, so the vector must outlive the subscription. The tests
// declare the vector first, and locals are destroyed in reverse order. The previous value is
// copied out of its pointer, which is null when a listener is fired immediately.
auto recordInto(std::vector<Call> &calls) {
    return [&calls](const int *previous, const int &next) {
        calls.emplace_back(previous ? std::optional<int>(*previous) : std::nullopt, next);
    };
}

TEST(Listen, CallsBackWithThePreviousAndNextValueOnEveryChange) {
    for (const bool fireImmediately : {false, true}) {
        SCOPED_TRACE(fireImmediately ? "fire immediately" : "changes only");
        const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
        ks::Container container;
        std::vector<Call> calls;
        const ks::Subscription subscription =
            container.listen(cell, recordInto(calls), fireImmediately);

        // The second set(1) equals the state already held and must cause no call, so the states 0,
        // 1, 1, 2 give just the pairs (0, 1) and (1, 2).
        container.read(cell.notifier()).set(1);
        container.read(cell.notifier()).set(1);
        container.read(cell.notifier()).set(2);

        std::vector<Call> expected{{0, 1}, {1, 2}};
        if (fireImmediately) {
            // The immediate call comes before both changes and carries the built value 0, with
            // nothing before it.
            expected.insert(expected.begin(), Call{std::nullopt, 0});
        }
        EXPECT_EQ(calls, expected);
    }
}

TEST(Listen, DestroyingOrCancellingTheSubscriptionStopsTheCalls) {
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    ks::Container container;
    std::vector<Call> calls;
    std::vector<ks::Subscription> subscriptions;
    subscriptions.push_back(container.listen(cell, recordInto(calls)));
    ks::Subscription moved = std::move(subscriptions.front());
    subscriptions.clear(); // a moved-from subscription unsubscribes nothing

    container.read(cell.notifier()).set(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(moved.active());

    // Here cancel() ends the calls while the handle still exists; the scoped subscription below
    // ends them by being destroyed. So set(2) and set(3) add nothing to the one call that set(1)
    // made.
    moved.cancel();
    EXPECT_FALSE(moved.active());
    container.read(cell.notifier()).set(2);
    { const ks::Subscription scoped = container.listen(cell, recordInto(calls)); }
    container.read(cell.notifier()).set(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(Listen, ListeningToASelectionCallsBackOnlyWhenThePartChanges) {
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size &) const = default;
    };
    class SizeNotifier : public ks::Notifier<Size> {
    public:
        Size build() override { return {}; }
        void set(Size next) { setState(next); }
    };
    const ks::NotifierProvider<SizeNotifier> size{"size", keepAlive};
    ks::Container container;
    std::vector<Call> widths;
    // Selecting the width makes this a listener of an int, so recordInto() fits as it is. Firing
    // immediately records the width 0 with no previous value.
    const ks::Subscription subscription =
        container.listen(size.select(&Size::width), recordInto(widths), true);

    auto &notifier = container.read(size.notifier());
    // The widths run 0, 3, 3, 4. The first and third calls alter only the height, so just 0 to 3
    // and 3 to 4 may be heard.
    notifier.set({0, 5});
    notifier.set({3, 5});
    notifier.set({3, 9});
    notifier.set({4, 9});
    EXPECT_EQ(widths, (std::vector<Call>{{std::nullopt, 0}, {0, 3}, {3, 4}}));
}

TEST(Listen, RefListenCallsBackWithoutRebuildingAndGoesWithTheBuild) {
    const ks::NotifierProvider<IntCell> watched{"watched", keepAlive};
    const ks::NotifierProvider<IntCell> heard{"heard", keepAlive};
    std::vector<Call> calls;
    int builds = 0;
    const ks::Provider<int> observer{"observer",
                                     [&](ks::Ref ref) {
                                         // Counts the runs of this build. Each run registers a
                                         // listener on `heard`, but only `watched` is a dependency
                                         // that makes the build run again.
                                         ++builds;
                                         ref.listen(heard, recordInto(calls));
                                         return ref.watch(watched);
                                     },
                                     keepAlive};
    ks::Container container;
    // Nothing hears `heard` until this first read runs the build that registers the listener.
    container.read(observer);

    container.read(heard.notifier()).set(1);
    // A rebuild left for the event loop would get its chance in this turn, so the count is checked
    // after it.
    nextTurn();
    EXPECT_EQ(builds, 1) << "listening rebuilds nothing";
    EXPECT_EQ(calls, (std::vector<Call>{{0, 1}}));

    container.read(watched.notifier()).set(1);
    // This read runs the build a second time, which registers a listener again. If the one from
    // the first build were still there, set(2) would be recorded twice and the size would be 3.
    container.read(observer);
    container.read(heard.notifier()).set(2);
    EXPECT_EQ(calls.size(), 2u) << "the rebuild replaced the listener instead of adding one";
}

// A callback that reads what depends on the changed value, directly or
// further down, and through the whole value or a part of it, reads it up to
// date, even when the dependents began to watch after the callback began to
// listen (as a shell that builds a new page with the module's new keys).
TEST(Listen, ACallbackReadsEveryDependentUpToDate) {
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    const ks::Provider<int> tenfold{"tenfold", [&](ks::Ref ref) { return ref.watch(cell) * 10; },
                                    keepAlive};
    const ks::Provider<int> plusOne{"plusOne", [&](ks::Ref ref) { return ref.watch(tenfold) + 1; },
                                    keepAlive};
    const ks::Provider<int> parity{
        "parity", [&](ks::Ref ref) { return ref.watch(cell.select([](int v) { return v % 2; })); },
        keepAlive};
    ks::Container container;
    std::vector<std::vector<int>> seen;
    const ks::Subscription subscription = container.listen(cell, [&](const int *, const int &) {
        // Runs while set(3) is still under way. The values built from 0 were 0, 1 and 0; up to
        // date they are 3 * 10 = 30, 30 + 1 = 31 and 3 % 2 = 1.
        seen.push_back({container.read(tenfold), container.read(plusOne), container.read(parity)});
    });
    // Reading plusOne builds tenfold as well, so all three dependents hold a value from before the
    // change that could be read stale.
    container.read(plusOne);
    container.read(parity);

    container.read(cell.notifier()).set(3);
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{30, 31, 1}}));
}

TEST(Listen, AListenerThatThrowsIsReportedAndTheOthersStillHear) {
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    ks::Container container;
    std::vector<Call> calls;
    const ks::Subscription throwing = container.listen(
        cell, [](const int *, const int &) { throw std::runtime_error("listener broke"); });
    const ks::Subscription recording = container.listen(cell, recordInto(calls));

    // Must be alive before set(1), since warnings are collected only during its lifetime.
    ks::testing::WarningLog warnings;
    container.read(cell.notifier()).set(1);
    EXPECT_EQ(calls.size(), 1u);
    // The exception neither leaves set() nor undoes the change.
    EXPECT_EQ(container.read(cell), 1);
    EXPECT_TRUE(warnings.joined().contains(QStringLiteral("listener broke")))
        << warnings.joined().toStdString();
    EXPECT_TRUE(warnings.joined().contains(QStringLiteral("cell")));
}

} // namespace
