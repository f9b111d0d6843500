/*
 * Tests providers whose build is a coroutine: their loading, data and error states, reloads,
 * builds that are superseded or outlive their element, and the futures taken from them. Many tests
 * hold a build at a Gate, so the test itself decides when it finishes or fails. Opening a gate
 * resumes the build within the same call, while rebuilds and disposals that were only queued need
 * nextTurn() or a read. Builds that sleep need waitUntil().
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ks = kinu::state;
using kinu::testing::nextTurn;
using kinu::testing::waitUntil;
using ks::testing::capture;
using ks::testing::Gate;
using ks::testing::Gates;
using ks::testing::IntCell;
using Text = ks::AsyncValue<QString>;

namespace {

const auto autoDispose = ks::Lifetime::AutoDispose;
const auto keepAlive = ks::Lifetime::KeepAlive;

// Waits for `gate`; records whether the build was still current then.
QCoro::Task<QString> waitForGate(ks::Ref ref, std::shared_ptr<Gate> gate,
                                 std::shared_ptr<std::vector<bool>> mounted) {
    // The parameters are taken by value because they must live in the coroutine frame during this
    // wait.
    co_await gate->opened();
    if (mounted) {
        mounted->push_back(ref.mounted());
    }
    // A failed gate passes the await as well and throws only here, so a failing build still leaves
    // its entry in `mounted`.
    co_return gate->result();
}

// Every build of the returned provider waits for its own gate; `mounted` collects, per build,
// whether its Ref was still mounted when the gate opened.
ks::FutureProvider<QString> gated(std::shared_ptr<Gates> gates, ks::Lifetime lifetime,
                                  std::shared_ptr<std::vector<bool>> mounted = nullptr) {
    // Each build takes its gate as it starts: (*gates)[0] belongs to the first build, (*gates)[1]
    // to the rebuild.
    return {"gated",
            [gates, mounted](ks::Ref ref) { return waitForGate(ref, gates->next(), mounted); },
            lifetime};
}

// The callback keeps a reference to `seen`, so the vector has to be declared before the
// subscription and thus outlive it.
auto recordInto(std::vector<Text> &seen) {
    return [&seen](const Text *, const Text &next) {
        seen.push_back(next);
    };
}

TEST(AsyncProviders, StartLoadingThenHoldTheData) {
    auto gates = std::make_shared<Gates>();
    const auto greeting = gated(gates, keepAlive);
    ks::Container container;
    std::vector<Text> seen;
    // The final `true` asks for the current value at once, which is why one loading state is
    // recorded before the gate opens.
    const auto subscription = container.listen(greeting, recordInto(seen), true);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].isLoading());
    EXPECT_FALSE(seen[0].hasValue());

    (*gates)[0].open(QStringLiteral("hi"));
    // No event loop turn is needed: opening the gate completes the build and notifies the listener
    // directly.
    EXPECT_EQ(seen, (std::vector<Text>{Text::loading(), Text::data(QStringLiteral("hi"))}));
    EXPECT_EQ(container.read(greeting), Text::data(QStringLiteral("hi")));
}

TEST(AsyncProviders, AReloadKeepsThePreviousValueWhileLoading) {
    auto gates = std::make_shared<Gates>();
    const ks::NotifierProvider<IntCell> page{"page", keepAlive};
    const ks::FutureProvider<QString> list{"list",
                                           [gates, page](ks::Ref ref) {
                                               ref.watch(page);
                                               return waitForGate(ref, gates->next(), nullptr);
                                           },
                                           keepAlive};
    ks::Container container;
    container.read(list);
    (*gates)[0].open(QStringLiteral("first"));

    // Round 1 invalidates the list itself, shows "first" while loading and ends with "second".
    // Round 2 changes the watched page, shows "second" while loading and ends with "third".
    for (int reload = 1; reload <= 2; ++reload) {
        SCOPED_TRACE(reload == 1 ? "invalidated" : "a watched value changed");
        if (reload == 1) {
            container.invalidate(list);
        } else {
            container.read(page.notifier()).set(1);
        }
        // The read forces the pending rebuild now instead of on the next turn, so the gate opened
        // below already belongs to a running build.
        const Text reloading = container.read(list);
        EXPECT_TRUE(reloading.isLoading());
        ASSERT_TRUE(reloading.hasValue());
        EXPECT_EQ(reloading.value(),
                  reload == 1 ? QStringLiteral("first") : QStringLiteral("second"));

        (*gates)[reload].open(reload == 1 ? QStringLiteral("second") : QStringLiteral("third"));
        EXPECT_FALSE(container.read(list).isLoading());
    }
    EXPECT_EQ(container.read(list).value(), QStringLiteral("third"));
}

// Crosses two questions, which build finishes first and whether the old one fails. In all four
// cases only the second build may decide the state.
TEST(AsyncProviders, ASupersededBuildIsDropped) {
    struct Case {
        const char *name;
        bool oldFinishesFirst;
        bool oldFails;
    };
    const Case cases[] = {
        {"old build finishes first", true, false},
        {"old build finishes last", false, false},
        {"old build fails first", true, true},
        {"old build fails last", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto gates = std::make_shared<Gates>();
        auto mounted = std::make_shared<std::vector<bool>>();
        const auto provider = gated(gates, keepAlive, mounted);
        ks::Container container;
        std::vector<Text> seen;
        const auto subscription = container.listen(provider, recordInto(seen));
        container.invalidate(provider);
        // Invalidating only marks the element; this read starts the second build, so both builds
        // now wait at their gates.
        container.read(provider);
        ASSERT_EQ(gates->builds(), 2u);

        auto finishOld = [&] {
            if (c.oldFails) {
                (*gates)[0].fail(std::make_exception_ptr(std::runtime_error("stale failure")));
            } else {
                (*gates)[0].open(QStringLiteral("old"));
            }
        };
        if (c.oldFinishesFirst) {
            finishOld();
            EXPECT_TRUE(container.read(provider).isLoading()) << "the old build's result was used";
            (*gates)[1].open(QStringLiteral("new"));
        } else {
            (*gates)[1].open(QStringLiteral("new"));
            finishOld();
        }
        EXPECT_EQ(container.read(provider), Text::data(QStringLiteral("new")));
        // The final state alone would miss an old result that was shown briefly and then replaced,
        // so each recorded state is checked too.
        for (const auto &value : seen) {
            EXPECT_FALSE(value.hasError());
            EXPECT_NE(value.valueOrNull() ? *value.valueOrNull() : QString(),
                      QStringLiteral("old"));
        }
        // Entries follow the order in which the gates open, not the order of the builds. The old
        // build always reports false, so its entry comes first or last depending on the case.
        const std::vector<bool> expectedMounted =
            c.oldFinishesFirst ? std::vector<bool>{false, true} : std::vector<bool>{true, false};
        EXPECT_EQ(*mounted, expectedMounted) << "a superseded build's Ref is no longer mounted";
    }
}

TEST(AsyncProviders, ABuildWhoseElementWasDisposedIsDropped) {
    auto gates = std::make_shared<Gates>();
    auto mounted = std::make_shared<std::vector<bool>>();
    const auto provider = gated(gates, autoDispose, mounted);
    ks::Container container;
    {
        // The subscription ends with this block. That only queues a dispose check, so the element
        // goes on the next turn while its build still waits.
        const auto subscription = container.listen(provider, [](const Text *, const Text &) {});
    }
    nextTurn();
    ASSERT_FALSE(container.exists(provider));

    (*gates)[0].open(QStringLiteral("late"));
    // The abandoned coroutine still runs to its end, but its Ref is unmounted and its result must
    // not bring the element back.
    EXPECT_EQ(*mounted, std::vector<bool>{false});
    EXPECT_FALSE(container.exists(provider));
    EXPECT_TRUE(container.read(provider).isLoading()) << "a new element starts a new build";
    ASSERT_EQ(gates->builds(), 2u);
    (*gates)[1].open(QStringLiteral("fresh"));
    // No turn has passed since the read that created the new element, so its own dispose check has
    // not run and the element is still there to take the result.
    EXPECT_EQ(container.read(provider), Text::data(QStringLiteral("fresh")));
}

// What the build of SlowNotifier observed, kept outside the notifier so it can be read after the
// notifier is gone. Each flag starts opposite to the value expected at the end, so a build that
// never gets that far fails the test.
struct SlowEvents {
    bool buildFinished = false;
    bool mountedAfterWait = true;
    bool stateThrew = false;
    bool destroyed = false;
};

class SlowNotifier : public ks::AsyncNotifier<QString> {
public:
    SlowNotifier() = default;
    SlowNotifier(std::shared_ptr<Gate> gate, SlowEvents *events)
        : m_gate(std::move(gate))
        , m_events(events) {}
    ~SlowNotifier() override {
        // Null for a default-constructed notifier, which has nowhere to report to.
        if (m_events != nullptr) {
            m_events->destroyed = true;
        }
    }

    QCoro::Task<QString> build() override {
        co_await m_gate->opened();
        // The element is gone by now, but this notifier is not.
        m_events->mountedAfterWait = ref().mounted();
        try {
            static_cast<void>(state());
        } catch (const ks::DisposedError &) {
            m_events->stateThrew = true;
        }
        // Without an element this must do nothing. If it threw, buildFinished would stay false.
        setData(QStringLiteral("ignored"));
        m_events->buildFinished = true;
        co_return m_gate->result();
    }

private:
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    SlowEvents *m_events = nullptr;
};

TEST(AsyncProviders, AnAsyncNotifierOutlivesItsDisposedElementUntilItsBuildEnds) {
    // Declared before the container because the notifier's destructor writes to it.
    SlowEvents events;
    auto gate = std::make_shared<Gate>();
    const ks::AsyncNotifierProvider<SlowNotifier> slow{"slow", autoDispose};
    // The override supplies the notifier, since this one needs the test's gate and event record.
    ks::Container container({ks::overrideWith(
        slow, [gate, &events] { return std::make_shared<SlowNotifier>(gate, &events); })});
    {
        const auto subscription = container.listen(slow, [](const Text *, const Text &) {});
    }
    nextTurn();
    ASSERT_FALSE(container.exists(slow));
    // The element is gone, yet the suspended build still uses the notifier's members, so the build
    // has to keep the notifier alive.
    EXPECT_FALSE(events.destroyed) << "destroyed while its build still runs";

    gate->open(QStringLiteral("late"));
    EXPECT_TRUE(events.buildFinished);
    EXPECT_FALSE(events.mountedAfterWait);
    EXPECT_TRUE(events.stateThrew);
    // The end of the build drops the last reference, so the notifier is already destroyed when
    // open() returns.
    EXPECT_TRUE(events.destroyed);
    EXPECT_FALSE(container.exists(slow));
}

// The short sleep makes sure the exception comes after the coroutine has suspended and its task
// was returned.
QCoro::Task<QString> failAfterAWait(QString message) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error(message.toStdString());
}

// A QCoro task starts running when called, so this throws during the call itself, but the
// exception is stored in the returned task. The co_return is what makes the function a coroutine;
// without it the exception would go straight to the caller.
QCoro::Task<QString> failAtOnce(QString message) {
    if (!message.isEmpty()) {
        throw std::runtime_error(message.toStdString());
    }
    co_return QString();
}

TEST(AsyncProviders, AnExceptionFromTheBuildBecomesTheErrorState) {
    struct Case {
        const char *name;
        ks::FutureProvider<QString> provider;
    };
    const Case cases[] = {
        {"thrown after a co_await",
         {"late",
          [](ks::Ref) {
              return failAfterAWait(QStringLiteral("server down"));
          }}},
        {"thrown before the first co_await",
         {"early",
          [](ks::Ref) {
              return failAtOnce(QStringLiteral("server down"));
          }}},
        {"thrown before a task exists",
         {"eager",
          [](ks::Ref) -> QCoro::Task<QString> {
              // This lambda is no coroutine, so the exception leaves the call itself and there is
              // no task to take it from.
              throw std::runtime_error("server down");
          }}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ks::Container container;
        // Keeps one element, and so one build, alive for the whole wait.
        const auto subscription = container.listen(c.provider, [](const Text *, const Text &) {});
        // The first case needs the event loop to run for its timer.
        ASSERT_TRUE(waitUntil([&] { return container.read(c.provider).hasError(); }));
        const Text value = container.read(c.provider);
        EXPECT_FALSE(value.hasValue());
        EXPECT_FALSE(value.isLoading());
        // The inner handler checks the message and rethrows, because EXPECT_THROW has to see the
        // exception leave the block.
        EXPECT_THROW(
            {
                try {
                    std::rethrow_exception(value.error());
                } catch (const std::runtime_error &error) {
                    EXPECT_STREQ(error.what(), "server down");
                    throw;
                }
            },
            std::runtime_error);
    }
}

// The future follows the build that is current when it is read: it is complete at once if the data
// is loaded, and otherwise waits for that build's value or error.
TEST(AsyncProviders, AFutureCompletesWithTheLoadedValueOrItsError) {
    struct Case {
        const char *name;
        bool loadedBefore; // the provider had data before the await started
        bool fails;
        bool completesAtOnce;
        QString expected;
    };
    const Case cases[] = {
        {"loading", false, false, false, QStringLiteral("first")},
        {"loaded", true, false, true, QStringLiteral("first")},
        {"reloading waits for the next value", true, false, false, QStringLiteral("second")},
        {"failing", false, true, false, QStringLiteral("bad gateway")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto gates = std::make_shared<Gates>();
        const auto provider = gated(gates, keepAlive);
        ks::Container container;
        container.read(provider);
        if (c.loadedBefore) {
            (*gates)[0].open(QStringLiteral("first"));
        }
        if (c.loadedBefore && !c.completesAtOnce) {
            // The reloading case: gate 0 has delivered "first", and reading the future below
            // starts a second build. The future must then skip the old value and wait for
            // "second".
            container.invalidate(provider);
        }
        const auto outcome = capture(container.read(provider.future()));
        EXPECT_EQ(outcome->done, c.completesAtOnce);
        if (!c.completesAtOnce) {
            // The gate of the latest build: index 0 when loading or failing, index 1 when
            // reloading.
            Gate &gate = (*gates)[gates->builds() - 1];
            if (c.fails) {
                gate.fail(std::make_exception_ptr(std::runtime_error("bad gateway")));
            } else {
                gate.open(c.loadedBefore ? QStringLiteral("second") : QStringLiteral("first"));
            }
        }
        ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->value ? *outcome->value : outcome->errorMessage(), c.expected);
    }
}

TEST(AsyncProviders, APendingFutureKeepsAnAutoDisposeProviderAlive) {
    auto gates = std::make_shared<Gates>();
    const auto provider = gated(gates, autoDispose);
    ks::Container container;
    const auto outcome = capture(container.read(provider.future()));
    // With no subscription, the dispose check queued at creation would remove the element within
    // these turns. The pending future has to count as a listener to prevent that.
    nextTurn();
    nextTurn();
    ASSERT_TRUE(container.exists(provider));

    (*gates)[0].open(QStringLiteral("kept"));
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->value, QStringLiteral("kept"));
    // The completed await has let go of the provider, and the check this queued runs now.
    nextTurn();
    EXPECT_FALSE(container.exists(provider)) << "released once the await completed";
}

TEST(AsyncProviders, AFutureAwaitedWhenTheContainerGoesThrowsDisposedError) {
    auto gates = std::make_shared<Gates>();
    const auto provider = gated(gates, keepAlive);
    std::shared_ptr<ks::testing::Outcome<QString>> outcome;
    {
        ks::Container container;
        // The container is destroyed with the await still pending. The await must end with an
        // error instead of hanging, so `outcome` lives outside the block.
        outcome = capture(container.read(provider.future()));
    }
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_THROW(std::rethrow_exception(outcome->error), ks::DisposedError);
    (*gates)[0].open(QStringLiteral("too late")); // finishes into nothing
}

QCoro::Task<QString> shout(ks::Ref ref, ks::FutureProvider<QString> source) {
    // The watch is registered before the coroutine suspends, while its build is still the current
    // one.
    const QString text = co_await ref.watch(source.future());
    co_return text + QLatin1Char('!');
}

TEST(AsyncProviders, WatchingAFutureRebuildsOnANewBuildButNotOnItsCompletion) {
    auto gates = std::make_shared<Gates>();
    const auto source = gated(gates, keepAlive);
    int shoutBuilds = 0;
    const ks::FutureProvider<QString> shouted{"shouted", [&shoutBuilds, source](ks::Ref ref) {
                                                  ++shoutBuilds;
                                                  return shout(ref, source);
                                              }};
    ks::Container container;
    const auto subscription = container.listen(shouted, [](const Text *, const Text &) {});

    (*gates)[0].open(QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] { return container.read(shouted).hasValue(); }));
    EXPECT_EQ(container.read(shouted).value(), QStringLiteral("hi!"));
    // The source went from loading to data without a rebuild here, because the watched future is
    // still the same one and has merely completed.
    EXPECT_EQ(shoutBuilds, 1);

    container.invalidate(source);
    // The queued flush rebuilds the source, whose new build brings a new future, and that rebuilds
    // `shouted`.
    nextTurn();
    EXPECT_EQ(shoutBuilds, 2);
    EXPECT_TRUE(container.read(shouted).isLoading());
    (*gates)[1].open(QStringLiteral("again"));
    ASSERT_TRUE(waitUntil([&] { return !container.read(shouted).isLoading(); }));
    EXPECT_EQ(container.read(shouted).value(), QStringLiteral("again!"));
    // The second completion adds no build either: two source builds, two builds here.
    EXPECT_EQ(shoutBuilds, 2);
}

class ListController : public ks::AsyncNotifier<QList<int>> {
public:
    QCoro::Task<QList<int>> build() override {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return QList<int>{1, 2};
    }
    void add(int value) {
        // Starts from an empty list when there is no value yet, as value() would have nothing to
        // return.
        QList<int> items = state().hasValue() ? state().value() : QList<int>{};
        items.append(value);
        setData(items);
    }
    // Sets a state equal to the current one, to show that listeners are not told about it.
    void touch() { setData(state().value()); }
};

TEST(AsyncProviders, AnAsyncNotifierLoadsThenChangesThroughItsOperations) {
    const ks::AsyncNotifierProvider<ListController> list{"list", keepAlive};
    ks::Container container;
    std::vector<ks::AsyncValue<QList<int>>> seen;
    const auto subscription =
        container.listen(list, [&](const auto *, const auto &next) { seen.push_back(next); });
    ASSERT_TRUE(waitUntil([&] { return container.read(list).hasValue(); }));

    container.read(list.notifier()).add(3);
    container.read(list.notifier()).touch();
    EXPECT_EQ(container.read(list).value(), (QList<int>{1, 2, 3}));
    // The two entries are the loaded {1, 2} and {1, 2, 3} from add(). touch() adds none, and the
    // initial loading state is absent because listen() was not asked for the current value.
    ASSERT_EQ(seen.size(), 2u) << "an equal state notified the listeners";

    container.invalidate(list);
    // The value changed through add() stays visible during the reload.
    EXPECT_EQ(*container.read(list).valueOrNull(), (QList<int>{1, 2, 3}));
    ASSERT_TRUE(waitUntil([&] { return !container.read(list).isLoading(); }));
    // The new build replaces the state completely, so the added 3 is gone.
    EXPECT_EQ(container.read(list).value(), (QList<int>{1, 2}));

    const auto loaded = capture(container.read(list.future()));
    // Read without waiting: a future taken from loaded data is already complete.
    EXPECT_EQ(loaded->value, (QList<int>{1, 2}));
}

} // namespace
