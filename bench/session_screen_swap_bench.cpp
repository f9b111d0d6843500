// session_screen_swap: in a workout session against the local demo backend,
// on a fake clock, the time from a move's end hook (its timer running out) to
// the first frame of the next screen (median; goal: within two frames,
// 33 ms). The reference is a bare page swap of the same navigation stack: a
// page that needs nothing replaced by another, from the call to its first
// frame.

#include "median.h"
#include <demo_backend/demo_backend.h>
#include <features/exercise_run/exercise_run.h>
#include <features/workout/presentation/workout_exercise/session_exercises_page_model.h>
#include <features/workout/presentation/workout_exercise/workout_session_exercise_state.h>
#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/file_cache_provider.h>
#include <kinu_media/media_providers.h>
#include <kinu_media/stop_watch_timer.h>
#include <module_harness.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <event_loop.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaEnum>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>

#include <cstdio>
#include <vector>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

using kinu::bench::median;

namespace {

// Five sessions of five moves give at most 25 samples to the median; a session cut short, or a
// move whose timer never ended, adds fewer.
constexpr int kSessions = 5;

// Works from nanoseconds to keep the fraction: 33,400,000 ns gives 33.4, where whole milliseconds
// would blur a goal of two frames.
double elapsedMs(const QElapsedTimer &clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Null when the current page holds no session model, so callers test the result before using it.
SessionExercisesPageModel *sessionOf(ModuleHarness &h) {
    const QList<SessionExercisesPageModel *> found =
        h.currentPage()->findChildren<SessionExercisesPageModel *>();
    return found.isEmpty() ? nullptr : found.constFirst();
}

// The exercise screens below `item`.
void exerciseScreensBelow(QQuickItem *item, QList<QQuickItem *> &found) {
    if (item == nullptr) {
        return;
    }
    if (item->objectName() == QLatin1String("workoutSessionExercise")) {
        found.push_back(item);
    }
    // Walks the visual tree, since items made by views and repeaters need not be QObject children
    // of the page, which is what findChildren follows.
    for (QQuickItem *child : item->childItems()) {
        exerciseScreensBelow(child, found);
    }
}

// Several exercise screens can sit below the page at once, so the one whose generation equals the
// session's is taken. A non-null result also has a run, which lets playSession reach its timer
// without a further test.
WorkoutSessionExerciseState *exerciseOf(ModuleHarness &h) {
    SessionExercisesPageModel *session = sessionOf(h);
    QList<QQuickItem *> screens;
    exerciseScreensBelow(h.currentPage(), screens);
    for (QQuickItem *screen : screens) {
        auto *state = qobject_cast<WorkoutSessionExerciseState *>(
            screen->property("player").value<QObject *>());
        if (session && state && state->generation() == session->generation() && state->run()) {
            return state;
        }
    }
    return nullptr;
}

// Milliseconds from `start` to the first frame swapped once `arrived` holds.
template <class Start, class Arrived>
double toFrame(ModuleHarness &h, Start start, Arrived arrived, QElapsedTimer &clock) {
    // Latches on the first matching frame; later frames also satisfy `arrived` and would otherwise
    // overwrite the time.
    bool swapped = false;
    QObject context;
    double at = 0;
    // The context object ends the connection on return, so the lambda can't touch dead locals. It
    // also brings the handler to this thread when a render thread emits the signal.
    QObject::connect(h.window(), &QQuickWindow::frameSwapped, &context, [&] {
        if (!swapped && arrived()) {
            swapped = true;
            at = elapsedMs(clock);
        }
    });
    // Runs after the connection is made, so no frame is missed. `clock` may be started in here,
    // which is why it comes by reference and is read only at the swap.
    start();
    h.window()->update();
    waitUntil([&] { return swapped; }, 10s);
    return at;
}

// One session of the sampler: the swap after each of its five moves.
void playSession(ModuleHarness &h, media::FakeClock &clock, std::vector<double> &swaps) {
    h.module().navigator()->push(Routes::sessionScreenRoute());
    h.waitForRoute(QStringLiteral("workout-session-screen"));
    for (int move = 0; move < 5; ++move) {
        SessionExercisesPageModel *session = sessionOf(h);
        // Through the phase and coming-up count-downs to the move.
        while (session && session->screen() != SessionExercisesPageModel::Screen::Exercise) {
            // Read before the advance: a change made during it would otherwise go unnoticed and
            // the wait would run its full 5 s.
            const int generation = session->generation();
            clock.advance(6100ms, 100ms);
            waitUntil([&] { return session->generation() != generation; }, 5s);
        }
        WorkoutSessionExerciseState *state = nullptr;
        waitUntil([&] { return (state = exerciseOf(h)) != nullptr; }, 10s);
        if (state == nullptr) {
            std::fprintf(stderr, "no exercise screen at move %d (%s)\n", move,
                         session
                             ? QMetaEnum::fromType<SessionExercisesPageModel::Screen>().valueToKey(
                                   static_cast<int>(session->screen()))
                             : "no session");
            return;
        }
        // Settle the screen's first frames, then run the timer to its last moment.
        waitUntil([] { return false; }, 50ms);
        // Leaves the last 50 ms for the timed part: with a preset of 30,000 ms the clock moves
        // 29,950 here, and the end falls inside toFrame.
        const qint64 preset = state->run()->timer()->preset().count();
        clock.advance(std::chrono::milliseconds(preset - 50), 100ms);
        nextTurn();
        const int generation = session->generation();
        QElapsedTimer watch;
        QObject context;
        // Starting the watch from the signal keeps the fake clock's work before the timer's end
        // out of the figure.
        QObject::connect(state->run()->timer(), &media::StopWatchTimer::ended, &context,
                         [&] { watch.start(); });
        const double ms = toFrame(
            h, [&] { clock.advance(50ms, 50ms); },
            [&] { return session->generation() != generation; }, watch);
        // Still invalid when the timer never ended, in which case there is no start to measure
        // from.
        if (watch.isValid()) {
            swaps.push_back(ms);
        }
    }
    h.module().navigator()->pop();
    waitUntil([&] { return h.currentRouteName() == QLatin1String("wrenly-session-overview"); }, 5s);
    // The predicate never holds, so this is a 400 ms pause with the event loop running.
    waitUntil([] { return false; }, 400ms);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    auto clock = std::make_shared<media::FakeClock>();
    // Declared before the harness and so deleted after it; the new folder also keeps files cached
    // by an earlier run out of this one.
    QTemporaryDir cacheDir;
    media::FileCacheSettings cache;
    cache.folder = cacheDir.path();
    // The cast gives the override the provider's interface type, while `clock` still points to the
    // same object for advancing it.
    ModuleHarness h({state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock)),
                     state::overrideWithValue(fileCacheSettingsProvider, cache)});
    const std::string message =
        R"({"startingPage":"workout","apiKey":"bench-key","userId":"u","apiBaseUrl":")" +
        backend.baseUrl() + R"("})";
    if (!h.configure(message) || !h.waitForRoute(QStringLiteral("workout"))) {
        std::printf("session_screen_swap: the module did not start\n");
        return 1;
    }
    // The sampler's overview: two blocks, five moves.
    h.container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
    h.module().navigator()->push(Routes::sessionLoadingRoute());
    h.waitForRoute(QStringLiteral("wrenly-session-loading"));
    nextTurn();
    clock->advance(2100ms, 100ms);
    if (!h.waitForRoute(QStringLiteral("wrenly-session-overview"))) {
        std::printf("session_screen_swap: the workout did not load\n");
        return 1;
    }
    waitUntil([] { return false; }, 500ms);

    std::vector<double> swaps;
    for (int i = 0; i < kSessions; ++i) {
        playSession(h, *clock, swaps);
    }
    if (swaps.empty()) {
        std::printf("session_screen_swap: no move ended\n");
        return 1;
    }

    // The reference: the same stack replacing a page that needs nothing.
    std::vector<double> bare;
    // Every replacement has the same route, so arrival is told by the page item changing, not by
    // the route name. The first one replaces the overview, the other 14 an empty-keys page.
    for (int i = 0; i < 15; ++i) {
        QQuickItem *before = h.currentPage();
        QElapsedTimer watch;
        watch.start();
        bare.push_back(toFrame(
            h, [&] { h.module().navigator()->replace(Routes::emptyKeysRoute()); },
            [&] { return h.currentPage() != before; }, watch));
        waitUntil([] { return false; }, 400ms);
    }
    const double s = median(swaps);
    const double b = median(bare);
    // With medians of 24 ms and 16 ms the ratio prints as 1.50. The goal is only printed: exit
    // code 1 means that nothing could be measured, not that the swap was slow.
    std::printf(
        "session_screen_swap: %.1f ms median over %zu swaps (%.2f x reference; goal 33 ms)\n", s,
        swaps.size(), s / b);
    std::printf("session_screen_swap_bare_page_replace: %.1f ms (1.00 x reference)\n", b);
    return 0;
}
