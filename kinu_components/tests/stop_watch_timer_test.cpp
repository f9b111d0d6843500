// The count-down stopwatch of an exercise, on a fake clock moved by hand, and
// the clock's delays.

#include "kinu_media/clock_delay.h"
#include "kinu_media/fake_clock.h"
#include "kinu_media/real_clock.h"
#include "kinu_media/stop_watch_timer.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <kinu_state/deferred_work.h>

#include <memory>
#include <string>
#include <vector>

using kinu::media::FakeClock;
using kinu::media::RealClock;
using kinu::media::StopWatchTimer;
using namespace std::chrono_literals;

namespace {

struct Recorder {
    std::vector<int> seconds;
    int ends = 0;
    std::unique_ptr<StopWatchTimer> make(std::shared_ptr<kinu::media::Clock> clock,
                                         std::chrono::milliseconds preset) {
        return std::make_unique<StopWatchTimer>(
            std::move(clock), preset, [this](int s) { seconds.push_back(s); }, [this] { ++ends; });
    }
    std::vector<int> take() { return std::exchange(seconds, {}); }
};

TEST(StopWatchTimer, CountsDownThroughEveryWholeSecondAndEndsOnce) {
    struct Case {
        int presetSeconds;
        std::vector<int> reported;
    } cases[] = {
        {0, {0}},
        {3, {2, 1, 0}},
        {7, {6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.presetSeconds);
        auto clock = std::make_shared<FakeClock>();
        Recorder recorder;
        auto timer = recorder.make(clock, std::chrono::seconds(c.presetSeconds));
        // Before the first start the display shows the preset and nothing is reported.
        EXPECT_EQ(timer->seconds(), c.presetSeconds);
        clock->advance(2s);
        EXPECT_TRUE(recorder.seconds.empty());
        EXPECT_FALSE(clock->ticking());

        timer->start();
        EXPECT_TRUE(timer->isRunning());
        clock->advance(std::chrono::seconds(c.presetSeconds) + 10ms);
        EXPECT_EQ(recorder.take(), c.reported);
        EXPECT_EQ(recorder.ends, 1);
        EXPECT_FALSE(timer->isRunning());
        EXPECT_EQ(timer->remaining(), 0ms);
        EXPECT_EQ(timer->seconds(), 0);

        // Ended: time goes on, start does nothing, no second end.
        timer->start();
        clock->advance(3s);
        EXPECT_TRUE(recorder.seconds.empty());
        EXPECT_EQ(recorder.ends, 1);
        EXPECT_FALSE(clock->ticking());

        // Reset reports the full preset, even a 0 s one whose last report was already 0,
        // and the timer can run to its end again.
        timer->reset();
        const bool zero = c.presetSeconds == 0;
        EXPECT_EQ(recorder.take(), std::vector<int>{c.presetSeconds});
        EXPECT_EQ(timer->seconds(), c.presetSeconds);
        timer->start();
        clock->advance(std::chrono::seconds(c.presetSeconds) + 10ms);
        EXPECT_EQ(recorder.take(), zero ? std::vector<int>{} : c.reported);
        EXPECT_EQ(recorder.ends, 2);
    }
}

TEST(StopWatchTimer, StopKeepsTheTimeSpentAndStartWhileRunningChangesNothing) {
    auto clock = std::make_shared<FakeClock>();
    Recorder recorder;
    auto timer = recorder.make(clock, 3s);
    timer->start();
    clock->advance(1500ms);
    timer->start();
    clock->advance(10ms);
    EXPECT_EQ(recorder.take(), (std::vector<int>{2, 1}));
    EXPECT_EQ(timer->remaining(), 1490ms);

    timer->stop();
    EXPECT_FALSE(timer->isRunning());
    clock->advance(5s);
    EXPECT_EQ(timer->remaining(), 1490ms);
    EXPECT_TRUE(recorder.seconds.empty());

    timer->start();
    clock->advance(1s);
    EXPECT_EQ(timer->remaining(), 490ms);
    EXPECT_EQ(recorder.take(), (std::vector<int>{0}));
    EXPECT_EQ(recorder.ends, 0);
    clock->advance(490ms);
    EXPECT_EQ(recorder.ends, 1);

    // A reset of a running timer stops it and reports the preset.
    timer->reset();
    timer->start();
    clock->advance(1200ms);
    EXPECT_EQ(recorder.take(), (std::vector<int>{3, 2, 1}));
    timer->reset();
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(recorder.take(), (std::vector<int>{3}));
    EXPECT_EQ(timer->remaining(), 3s);
}

TEST(StopWatchTimer, RemainingFollowsTheClockEvenBetweenTicks) {
    auto clock = std::make_shared<FakeClock>();
    Recorder recorder;
    auto timer = recorder.make(clock, 10s);
    timer->start();
    // One coarse tick (a device asleep, the app in the background): the time still counts.
    clock->advance(8500ms, 8500ms);
    EXPECT_EQ(recorder.take(), (std::vector<int>{1}));
    EXPECT_EQ(timer->seconds(), 1);
    clock->advance(5s, 5s);
    EXPECT_EQ(recorder.take(), (std::vector<int>{0}));
    EXPECT_EQ(recorder.ends, 1);
}

TEST(StopWatchTimer, AHookMayDestroyTheTimer) {
    auto clock = std::make_shared<FakeClock>();
    std::unique_ptr<StopWatchTimer> timer;
    std::vector<int> seen;
    timer = std::make_unique<StopWatchTimer>(
        clock, 2s, [&](int s) { seen.push_back(s); }, [&] { timer.reset(); });
    timer->start();
    clock->advance(3s);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_FALSE(clock->ticking());
}

TEST(StopWatchTimer, RunsOnTheRealClock) {
    auto clock = std::make_shared<RealClock>();
    Recorder recorder;
    auto timer = recorder.make(clock, 1s);
    timer->start();
    EXPECT_TRUE(kinu::testing::waitUntil([&] { return recorder.ends == 1; }, 5s));
    EXPECT_EQ(recorder.seconds, (std::vector<int>{0}));
    EXPECT_FALSE(clock->ticking());
}

// A delay ends when its moment comes; it keeps no reference to its clock, so
// a clock whose owner lets go first (the module went) ends it with an error.
TEST(ClockDelay, EndsAtItsMomentOrWithAnErrorWhenItsClockGoes) {
    for (bool clockGoes : {false, true}) {
        SCOPED_TRACE(clockGoes ? "the clock goes" : "the moment comes");
        auto clock = std::make_shared<FakeClock>();
        auto outcome = std::make_shared<std::string>();
        auto wait = [](std::shared_ptr<FakeClock> on,
                       std::shared_ptr<std::string> out) -> QCoro::Task<> {
            try {
                co_await kinu::media::clockDelay(std::move(on), 5s);
                *out = "done";
            } catch (const std::exception &error) {
                *out = error.what();
            }
        };
        QCoro::Task<> waiting = wait(clock, outcome);
        clock->advance(4s, 1s);
        EXPECT_TRUE(outcome->empty());
        if (clockGoes) {
            clock.reset();
            kinu::state::finishDeferredWork();
            EXPECT_EQ(*outcome, "the clock stopped before the moment came");
        } else {
            clock->advance(1s, 1s);
            EXPECT_EQ(*outcome, "done");
        }
        EXPECT_TRUE(waiting.isReady());
    }
}

// On the real clock a delay is woken at its moment and not ticked in between
// (a retry minutes away must not wake the phone four times a second), and
// delays of different lengths each end at their own moment.
TEST(ClockDelay, TheRealClockWakesEachDelayAtItsMomentOnly) {
    auto clock = std::make_shared<RealClock>(5ms);
    int ticks = 0;
    QObject::connect(clock.get(), &kinu::media::Clock::tick, [&] { ++ticks; });
    std::vector<int> ended;
    auto wait = [](std::shared_ptr<RealClock> on, std::chrono::milliseconds delay,
                   std::vector<int> *out) -> QCoro::Task<> {
        co_await kinu::media::clockDelay(std::move(on), delay);
        out->push_back(int(delay.count()));
    };
    QCoro::Task<> shorter = wait(clock, 60ms, &ended);
    QCoro::Task<> longer = wait(clock, 120ms, &ended);
    EXPECT_FALSE(clock->ticking());
    EXPECT_TRUE(kinu::testing::waitUntil([&] { return ended.size() == 2; }, 5s));
    EXPECT_EQ(ended, (std::vector<int>{60, 120}));
    // One wake for each moment, and one more where a timer fires a millisecond early.
    EXPECT_LE(ticks, 4);
}

} // namespace
