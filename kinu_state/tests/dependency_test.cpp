/*
 * Checks when providers rebuild as the things they depend on change. Builds count their own runs,
 * so a test can tell a fresh value from an unnecessary rebuild. Changing a cell makes its
 * dependents stale; the rebuild then happens at the next read or on the next turn, whichever comes
 * first, and nextTurn stands for the latter. Variables captured by reference are declared ahead of
 * the container, so builds and callbacks can use them for as long as it lives.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ks = kinu::state;
using kinu::state::testing::IntCell;
using kinu::testing::nextTurn;

namespace {

const auto keepAlive = ks::Lifetime::KeepAlive;

TEST(Dependencies, ADependentRebuildsWhenAWatchedValueChangesAndNotWhenItStaysEqual) {
    int builds = 0;
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    const ks::Provider<int> doubled{"doubled",
                                    [&](ks::Ref ref) {
                                        ++builds;
                                        return ref.watch(cell) * 2;
                                    },
                                    keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(doubled), 0);

    // The cell already holds 0, so this set is no change.
    container.read(cell.notifier()).set(0);
    nextTurn();
    EXPECT_EQ(builds, 1) << "an equal value notified the dependent";

    container.read(cell.notifier()).set(5);
    // Nothing has run between the set and this read, so the read itself has to rebuild: 5 * 2 =
    // 10.
    EXPECT_EQ(container.read(doubled), 10) << "the read came before the rebuild";
    nextTurn();
    // The read above already did the second build, so the turn that followed must not add a third.
    EXPECT_EQ(builds, 2);
}

TEST(Dependencies, ChangesOfSeveralDependenciesInOneTurnRebuildOnce) {
    // Covers both ways a stale provider is brought up to date: by a read before the turn ends, or
    // by the scheduled flush.
    for (const bool readInTheSameTurn : {false, true}) {
        SCOPED_TRACE(readInTheSameTurn ? "read in the same turn" : "left to the next turn");
        int builds = 0;
        const ks::NotifierProvider<IntCell> a{"a", keepAlive};
        const ks::NotifierProvider<IntCell> b{"b", keepAlive};
        const ks::Provider<int> sum{"sum",
                                    [&](ks::Ref ref) {
                                        ++builds;
                                        return ref.watch(a) + ref.watch(b);
                                    },
                                    keepAlive};
        ks::Container container;
        EXPECT_EQ(container.read(sum), 0);

        container.read(a.notifier()).set(1);
        container.read(b.notifier()).set(2);
        if (readInTheSameTurn) {
            EXPECT_EQ(container.read(sum), 3);
        }
        nextTurn();
        // One build from the first read and one for both changes together; rebuilding per change
        // would give 3.
        EXPECT_EQ(builds, 2) << "rebuilt once, on the next turn at the latest";
        EXPECT_EQ(container.read(sum), 3);
        EXPECT_EQ(builds, 2);
    }
}

TEST(Dependencies, ADiamondRebuildsItsBottomOnce) {
    int bottomBuilds = 0;
    const ks::NotifierProvider<IntCell> top{"top", keepAlive};
    const ks::Provider<int> left{"left", [&](ks::Ref ref) {
                                     return ref.watch(top) + 1;
                                 }};
    const ks::Provider<int> right{"right", [&](ks::Ref ref) {
                                      return ref.watch(top) * 10;
                                  }};
    const ks::Provider<int> bottom{"bottom", [&](ks::Ref ref) {
                                       ++bottomBuilds;
                                       return ref.watch(left) + ref.watch(right);
                                   }};
    ks::Container container;
    std::vector<int> seen;
    const ks::Subscription subscription =
        container.listen(bottom, [&](const int *, const int &next) { seen.push_back(next); });

    container.read(top.notifier()).set(2);
    nextTurn();
    EXPECT_EQ(bottomBuilds, 2);
    // With top at 2, left is 2 + 1 = 3 and right is 2 * 10 = 20, so bottom is 23. A rebuild
    // between the two updates would have left a mixed sum in seen as well. The initial value 1 is
    // absent because listen was not asked to report it.
    EXPECT_EQ(seen, std::vector<int>{23});
}

TEST(Dependencies, ReadTakesTheValueWithoutADependency) {
    int builds = 0;
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    const ks::Provider<int> snapshot{"snapshot",
                                     [&](ks::Ref ref) {
                                         ++builds;
                                         // read instead of watch: the value is taken once and the
                                         // cell gains no dependent, so the later set(4) leaves the
                                         // snapshot at 0.
                                         return ref.read(cell);
                                     },
                                     keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(snapshot), 0);
    container.read(cell.notifier()).set(4);
    nextTurn();
    EXPECT_EQ(container.read(snapshot), 0);
    EXPECT_EQ(builds, 1);
}

struct Pair {
    int a = 0;
    int b = 0;
    // Lets an equal pair be recognised as no change.
    bool operator==(const Pair &) const = default;
};

class PairNotifier : public ks::Notifier<Pair> {
public:
    Pair build() override { return {}; }
    void set(Pair next) { setState(next); }
};

// Sets a pair that starts as {0, 0} and counts the rebuilds of two providers, each watching a
// different selection of it.
TEST(Dependencies, WatchingASelectionRebuildsOnlyWhenTheSelectedPartChanges) {
    struct Case {
        const char *name;
        Pair next;
        bool fieldRebuilds; // select(&Pair::a)
        bool sumRebuilds;   // select(a + b)
    };
    // In the second case the pair goes to {0, 1}: the selected a stays 0, so field keeps its
    // build, while a + b goes from 0 to 1 and sum rebuilds.
    const Case cases[] = {
        {"a changes", {1, 0}, true, true},
        {"only b changes", {0, 1}, false, true},
        {"nothing changes", {0, 0}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int fieldBuilds = 0;
        int sumBuilds = 0;
        const ks::NotifierProvider<PairNotifier> pair{"pair", keepAlive};
        const ks::Provider<int> field{"field",
                                      [&](ks::Ref ref) {
                                          ++fieldBuilds;
                                          return ref.watch(pair.select(&Pair::a));
                                      },
                                      keepAlive};
        const ks::Provider<int> sum{"sum",
                                    [&](ks::Ref ref) {
                                        ++sumBuilds;
                                        return ref.watch(
                                            pair.select([](const Pair &p) { return p.a + p.b; }));
                                    },
                                    keepAlive};
        ks::Container container;
        container.read(field);
        container.read(sum);

        container.read(pair.notifier()).set(c.next);
        nextTurn();
        // The first read accounts for one build, so 2 means rebuilt and 1 means left alone.
        EXPECT_EQ(fieldBuilds, c.fieldRebuilds ? 2 : 1);
        EXPECT_EQ(sumBuilds, c.sumRebuilds ? 2 : 1);
        EXPECT_EQ(container.read(field), c.next.a);
        EXPECT_EQ(container.read(sum), c.next.a + c.next.b);
    }
}

TEST(Dependencies, ARebuildDropsThePreviousDependencies) {
    int builds = 0;
    const ks::NotifierProvider<IntCell> useA{"useA", keepAlive};
    const ks::NotifierProvider<IntCell> a{"a", keepAlive};
    const ks::NotifierProvider<IntCell> b{"b", keepAlive};
    const ks::Provider<int> chosen{"chosen",
                                   [&](ks::Ref ref) {
                                       ++builds;
                                       // One branch is evaluated per build, so the dependencies
                                       // are useA and either a or b, depending on useA's value in
                                       // that build.
                                       return ref.watch(useA) != 0 ? ref.watch(a) : ref.watch(b);
                                   },
                                   keepAlive};
    ks::Container container;
    // useA is 0, so this build watches useA and b.
    container.read(chosen);

    container.read(a.notifier()).set(1);
    nextTurn();
    EXPECT_EQ(builds, 1) << "a is not watched yet";

    container.read(useA.notifier()).set(1);
    // The second build takes the other branch and returns the 1 set on a earlier, which had caused
    // no rebuild at the time.
    EXPECT_EQ(container.read(chosen), 1);
    container.read(b.notifier()).set(7);
    nextTurn();
    EXPECT_EQ(builds, 2) << "b is no longer watched";

    container.read(a.notifier()).set(2);
    EXPECT_EQ(container.read(chosen), 2);
    // The third build comes from a, which is watched since the branch changed.
    EXPECT_EQ(builds, 3);
}

TEST(Dependencies, OnDisposeOfThePreviousBuildRunsBeforeTheRebuild) {
    std::vector<std::string> log;
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    const ks::Provider<int> tracked{
        "tracked",
        [&](ks::Ref ref) {
            const int n = ref.watch(cell);
            log.push_back("build " + std::to_string(n));
            // n is captured by value, so the callback logs the number of the build that registered
            // it and not that of the build replacing it.
            ref.onDispose([&log, n] { log.push_back("dispose " + std::to_string(n)); });
            return n;
        },
        keepAlive};
    ks::Container container;
    container.read(tracked);
    container.read(cell.notifier()).set(1);
    container.read(tracked);
    // There is no "dispose 1", because the container and with it the second build are still alive
    // here.
    EXPECT_EQ(log, (std::vector<std::string>{"build 0", "dispose 0", "build 1"}));
}

TEST(Dependencies, InvalidatingAProviderRebuildsItsDependentsOnlyIfItsValueChanged) {
    struct Case {
        const char *name;
        int nextSource;
        bool dependentsRebuild;
    };
    // The source starts at 1, so 5 gives base a new value and 1 gives it the same value again.
    for (const Case &c : {Case{"new value", 5, true}, Case{"same value", 1, false}}) {
        SCOPED_TRACE(c.name);
        // A plain variable the container can't observe, so base notices a change when it is
        // invalidated and not before.
        int source = 1;
        int sourceBuilds = 0;
        int middleBuilds = 0;
        int topBuilds = 0;
        const ks::Provider<int> base{"base",
                                     [&](ks::Ref) {
                                         ++sourceBuilds;
                                         return source;
                                     },
                                     keepAlive};
        const ks::Provider<int> middle{"middle", [&](ks::Ref ref) {
                                           ++middleBuilds;
                                           return ref.watch(base) + 1;
                                       }};
        const ks::Provider<int> top{"top", [&](ks::Ref ref) {
                                        ++topBuilds;
                                        return ref.watch(middle) + 1;
                                    }};
        ks::Container container;
        const ks::Subscription subscription =
            container.listen(top, [](const int *, const int &) {});

        source = c.nextSource;
        container.invalidate(base);
        nextTurn();
        EXPECT_EQ(sourceBuilds, 2) << "an invalidated provider rebuilds on the next turn";
        // base rebuilds in both cases, but the rebuild goes further up the chain only if its
        // result differs.
        EXPECT_EQ(middleBuilds, c.dependentsRebuild ? 2 : 1);
        EXPECT_EQ(topBuilds, c.dependentsRebuild ? 2 : 1);
        // middle and top each add 1: a source of 5 gives 7, and a source of 1 gives 3.
        EXPECT_EQ(container.read(top), c.nextSource + 2);
    }
}

TEST(Dependencies, RefreshRebuildsAndReturnsTheNewValue) {
    int source = 1;
    const ks::Provider<int> base{"base", [&](ks::Ref) { return source; }, keepAlive};
    ks::Container container;
    EXPECT_EQ(container.read(base), 1);
    source = 2;
    // The cached value is still returned, since nothing told the container that source changed.
    EXPECT_EQ(container.read(base), 1);
    EXPECT_EQ(container.refresh(base), 2);
}

TEST(Dependencies, ABuildErrorIsRethrownToReadersAndWatchersUntilARebuildSucceeds) {
    bool failing = true;
    const ks::Provider<int> flaky{"flaky",
                                  [&](ks::Ref) {
                                      if (failing) {
                                          throw std::runtime_error("no configuration");
                                      }
                                      return 1;
                                  },
                                  keepAlive};
    const ks::Provider<int> dependent{"dependent",
                                      [&](ks::Ref ref) { return ref.watch(flaky) + 1; }, keepAlive};
    ks::Container container;
    // flaky throws by itself, and dependent fails because watching flaky throws the same error
    // inside its build.
    for (const auto *provider : {&flaky, &dependent}) {
        try {
            container.read(*provider);
            ADD_FAILURE() << "the error was not rethrown";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()), "no configuration");
        }
    }
    failing = false;
    // Clearing the flag has no effect on the stored error; the invalidation is what makes flaky
    // build again.
    container.invalidate(flaky);
    // dependent never returned a value, yet its watch of flaky was registered before the error
    // came out, so it rebuilds to 1 + 1 = 2.
    EXPECT_EQ(container.read(dependent), 2) << "the failed dependency was still watched";
}

TEST(Dependencies, ACircularDependencyIsAnErrorRatherThanAHang) {
    // Breaks the circle in the declarations: first captures this pointer by reference, and it is
    // set before the read that runs the build.
    const ks::Provider<int> *second = nullptr;
    const ks::Provider<int> first{"first", [&](ks::Ref ref) {
                                      return ref.watch(*second) + 1;
                                  }};
    const ks::Provider<int> other{"second", [&](ks::Ref ref) {
                                      return ref.watch(first) + 1;
                                  }};
    second = &other;
    ks::Container container;
    EXPECT_THROW(container.read(first), std::logic_error);
}

TEST(Dependencies, ARefStopsWorkingOnceItsBuildIsSuperseded) {
    std::optional<ks::Ref> firstRef;
    const ks::NotifierProvider<IntCell> cell{"cell", keepAlive};
    const ks::Provider<int> holder{"holder",
                                   [&](ks::Ref ref) {
                                       // Keeps the Ref of the first build; the rebuild further
                                       // down must not replace it with its own.
                                       if (!firstRef) {
                                           firstRef = ref;
                                       }
                                       return ref.watch(cell);
                                   },
                                   keepAlive};
    ks::Container container;
    container.read(holder);
    // Copies share the scope of their build, so this one loses its mounted state along with the
    // original.
    const ks::Ref copy = *firstRef;
    EXPECT_TRUE(copy.mounted());

    container.read(cell.notifier()).set(1);
    // The read forces the rebuild that supersedes the first build.
    container.read(holder);
    EXPECT_FALSE(copy.mounted());
    // The provider it asks for is still fine; the call fails because of the Ref it goes through.
    EXPECT_THROW(copy.read(cell), ks::DisposedError);
    bool cleanedUp = false;
    copy.onDispose([&] { cleanedUp = true; });
    EXPECT_TRUE(cleanedUp) << "a callback handed to a finished build runs at once";
}

} // namespace
