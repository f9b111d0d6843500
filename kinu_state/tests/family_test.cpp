/*
 * Exercises provider families: calling a family with an argument yields the provider for that
 * argument, and the container keeps a separate element for each distinct argument value. The tests
 * count builds or compare values to tell a shared element from a fresh one. Plain, notifier, async
 * notifier and future families are covered, along with invalidating one member as opposed to the
 * whole family. Builds capture local counters by reference, so those counters are declared ahead
 * of the container that runs the builds.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <QtCore/QHash>

#include <map>
#include <vector>

namespace ks = kinu::state;
using kinu::testing::nextTurn;
using kinu::testing::waitUntil;

namespace {

const auto keepAlive = ks::Lifetime::KeepAlive;

TEST(Families, EqualArgumentsShareOneElementAndOthersGetTheirOwn) {
    std::map<int, int> builds;
    const ks::ProviderFamily<QString, int> label{"label",
                                                 [&](ks::Ref, int id) {
                                                     ++builds[id];
                                                     return QString::number(id);
                                                 },
                                                 keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(label(3)), QStringLiteral("3"));
    EXPECT_EQ(container.read(label(3)), QStringLiteral("3"));
    EXPECT_EQ(container.read(label(4)), QStringLiteral("4"));
    // Three reads give two builds: the second read of 3 finds the element made by the first,
    // although label(3) was called anew.
    EXPECT_EQ(builds, (std::map<int, int>{{3, 1}, {4, 1}}));
    EXPECT_TRUE(container.exists(label(3)));
    // Calling the family with 5 only names a member. Nothing has read it, so no element may exist
    // for it.
    EXPECT_FALSE(container.exists(label(5)));
}

struct Query {
    QString text;
    int page = 0;
    bool operator==(const Query &) const = default;
};
// Equal queries must hash equally, so this may mix only fields that the defaulted operator==
// compares. It stands in the namespace of Query so that argument-dependent lookup finds it from
// the container's code.
size_t qHash(const Query &query, size_t seed) {
    return qHashMulti(seed, query.text, query.page);
}

// Covers both ways to hash an argument: Qt supplies std::hash for QString, while Query has just
// the qHash above. The two families share one counter, so any lookup that misses shows up in it.
TEST(Families, ArgumentsAreKeyedByValueWithStdHashOrQHash) {
    int builds = 0;
    const ks::ProviderFamily<int, QString> length{"length", [&](ks::Ref, QString text) {
                                                      ++builds;
                                                      return int(text.size());
                                                  }};
    const ks::ProviderFamily<QString, Query> search{"search", [&](ks::Ref, Query query) {
                                                        ++builds;
                                                        return query.text +
                                                               QString::number(query.page);
                                                    }};
    ks::Container container;
    // Both subscriptions live to the end of the test, so the two elements have a listener while
    // the reads below look them up by equal arguments.
    const ks::Subscription a =
        container.listen(length(QStringLiteral("abc")), [](const int *, const int &) {});
    const ks::Subscription b = container.listen(search(Query{QStringLiteral("knee"), 2}),
                                                [](const QString *, const QString &) {});
    // This string is put together at run time and does not share the literal's storage, so the
    // lookup succeeds only if it compares contents. The counter stays at 2.
    EXPECT_EQ(container.read(length(QString::fromLatin1("ab") + QLatin1Char('c'))), 3);
    EXPECT_EQ(container.read(search(Query{QStringLiteral("knee"), 2})), QStringLiteral("knee2"));
    EXPECT_EQ(builds, 2);
    // Differs from the earlier query in the page alone, which is enough for an element of its own
    // and a third build.
    EXPECT_EQ(container.read(search(Query{QStringLiteral("knee"), 3})), QStringLiteral("knee3"));
    EXPECT_EQ(builds, 3);
}

TEST(Families, InvalidatingOneMemberOrTheWholeFamily) {
    struct Case {
        const char *name;
        bool wholeFamily;
        std::map<int, int> expectedBuilds;
    };
    // The first read of each member counts 1 and a rebuild after invalidation makes it 2. With one
    // member invalidated, 1 ends at 2 while 2 stays at 1.
    const Case cases[] = {
        {"one member", false, {{1, 2}, {2, 1}}},
        {"the family", true, {{1, 2}, {2, 2}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> builds;
        const ks::ProviderFamily<int, int> item{"item",
                                                [&](ks::Ref, int id) {
                                                    ++builds[id];
                                                    return id;
                                                },
                                                keepAlive};
        // An unrelated provider as a control: its count must stay at 1 in both cases, so
        // invalidating a family may not spill over to the rest of the container.
        int otherBuilds = 0;
        const ks::Provider<int> other{"other", [&](ks::Ref) { return ++otherBuilds; }, keepAlive};
        // A build invalidates through its Ref the same way.
        const ks::Provider<bool> invalidator{"invalidator", [&](ks::Ref ref) {
                                                 if (c.wholeFamily) {
                                                     ref.invalidate(item);
                                                 } else {
                                                     ref.invalidate(item(1));
                                                 }
                                                 return true;
                                             }};
        ks::Container container;
        // Both members must be built before the invalidator runs, or the counts would lack the
        // first build that the expected maps include.
        container.read(item(1));
        container.read(item(2));
        container.read(other);
        container.read(invalidator);
        // No member is read after the invalidation, so a count of 2 shows that the container
        // rebuilds invalidated elements by itself by the end of this turn.
        nextTurn();
        EXPECT_EQ(builds, c.expectedBuilds);
        EXPECT_EQ(otherBuilds, 1);
    }
}

// The family argument reaches build() as a parameter and later operations through arg(). In type()
// the text is substituted last, so a percent sequence inside it is not taken for another
// placeholder.
class InputNotifier : public ks::FamilyNotifier<QString, int> {
public:
    QString build(const int &field) override { return QStringLiteral("field %1").arg(field); }
    void type(const QString &text) { setState(QStringLiteral("%1: %2").arg(arg()).arg(text)); }
};

TEST(Families, EachMemberOfANotifierFamilyHasItsOwnNotifierBuiltFromItsArgument) {
    const ks::NotifierProviderFamily<InputNotifier, int> input{"input", keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(input(1)), QStringLiteral("field 1"));
    // Member 2 is reached through its notifier before its value was ever read. The new state must
    // show up in member 2 and leave member 1 at its built value.
    container.read(input(2).notifier()).type(QStringLiteral("knee"));
    EXPECT_EQ(container.read(input(2)), QStringLiteral("2: knee"));
    EXPECT_EQ(container.read(input(1)), QStringLiteral("field 1"));
    EXPECT_NE(&container.read(input(1).notifier()), &container.read(input(2).notifier()));
}

// The coroutine has no co_await, and a QCoro task starts running when called, so build() has
// already finished when it returns. That lets the test call value() straight after the first read,
// with no waiting.
class PagesNotifier : public ks::FamilyAsyncNotifier<QList<int>, int> {
public:
    QCoro::Task<QList<int>> build(const int &count) override {
        QList<int> pages;
        for (int page = 1; page <= count; ++page) {
            pages.append(page);
        }
        co_return pages;
    }
    void drop() { setData({}); }
};

TEST(Families, AsyncNotifierAndFutureFamiliesBuildFromTheirArgument) {
    const ks::AsyncNotifierProviderFamily<PagesNotifier, int> pages{"pages", keepAlive};
    const ks::FutureProviderFamily<QString, int> title{
        "title",
        [](ks::Ref, int id) -> QCoro::Task<QString> {
            // Suspending here leaves the first read without a value. The lambda captures nothing
            // and takes the id by value, so the coroutine frame holds what is needed after
            // resuming.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            co_return QStringLiteral("title %1").arg(id);
        },
        keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(pages(3)).value(), (QList<int>{1, 2, 3}));
    container.read(pages(3).notifier()).drop();
    EXPECT_EQ(container.read(pages(3)).value(), QList<int>{});
    EXPECT_EQ(container.read(pages(2)).value(), (QList<int>{1, 2}));

    container.read(title(9));
    // ASSERT rather than EXPECT, because the value() call below needs a finished future.
    ASSERT_TRUE(waitUntil([&] { return container.read(title(9)).hasValue(); }));
    EXPECT_EQ(container.read(title(9)).value(), QStringLiteral("title 9"));
}

} // namespace
