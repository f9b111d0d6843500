// timer_cue_latency: in exercise runs on the real clock, the delay from the displayed second
// turning to the half-way value to the half-way sound starting to play (median over the runs),
// while the spoken name and tips from the demo backend are playing. The reference is the
// platform's own start: a bare media player given the same sound and told to play, to its
// playing state. The goal is one frame (16.7 ms).
//
// timer_second_turn_lag: how late the displayed second turns after the true whole second
// (median), against a clock that only polls, once a frame (16 ms).

#include "features/exercise_run/exercise_run.h"
#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/real_clock.h"
#include "kinu_media/stop_watch_timer.h"
#include "median.h"

#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module/process_end.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace kinu;
using namespace std::chrono_literals;

using kinu::bench::median;

namespace {

double elapsedMs(const QElapsedTimer &clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// One run of `seconds`: milliseconds from the display turning to the half-way value to the
// half-way item starting; none when it never started.
std::optional<double> halfWayDelay(const std::string &base,
                                   const std::shared_ptr<media::Clock> &clock, int seconds) {
    ExerciseRun::Config config{
        .durationSeconds = seconds,
        .audioNameAddress = QString::fromStdString(base + "/media/exercises/hip_90_90_name.mp3"),
        .audioCueAddress = QString::fromStdString(base + "/media/exercises/hip_90_90_tips.mp3"),
        .startBeforeVideoReady = true,
    };
    ExerciseRun run(std::move(config), nullptr, clock, nullptr, nullptr);
    QElapsedTimer watch;
    watch.start();
    std::optional<double> turned;
    std::optional<double> started;
    run.initState();
    QObject::connect(run.timer(), &media::StopWatchTimer::secondsChanged, &run, [&] {
        if (run.timer()->seconds() == seconds / 2 && !turned) {
            turned = elapsedMs(watch);
        }
    });
    const QUrl halfWay =
        media::AudioPlaylistPlayer::assetSource(QString::fromLatin1(ExerciseRun::kHalfWaySound));
    QObject::connect(run.audio(), &media::AudioPlaylistPlayer::itemStarted, &run, [&](int index) {
        if (turned && !started && run.audio()->items().value(index) == halfWay) {
            started = elapsedMs(watch);
        }
    });
    testing::waitUntil([&] { return started.has_value(); }, std::chrono::seconds(seconds + 5));
    run.dispose();
    testing::nextTurn();
    if (!turned || !started) {
        return std::nullopt;
    }
    return *started - *turned;
}

// A bare player: from setting the half-way sound and playing to its playing state.
double barePlayerStart() {
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    bool playing = false;
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &player,
                     [&](QMediaPlayer::PlaybackState state) {
                         playing = playing || state == QMediaPlayer::PlayingState;
                     });
    QElapsedTimer watch;
    watch.start();
    player.setSource(
        media::AudioPlaylistPlayer::assetSource(QString::fromLatin1(ExerciseRun::kHalfWaySound)));
    player.play();
    testing::waitUntil([&] { return playing; }, std::chrono::seconds(5));
    const double ms = elapsedMs(watch);
    player.stop();
    testing::nextTurn();
    return ms;
}

// A real clock that only polls: it ignores the timer's wake-up requests.
class PollingClock : public media::RealClock {
public:
    PollingClock()
        : media::RealClock(std::chrono::milliseconds(16)) {}
    void wakeAt(std::chrono::milliseconds) override {}
};

// Milliseconds from each true whole second of a 4 s count-down to the display turning.
std::vector<double> secondTurnLags(const std::shared_ptr<media::Clock> &clock) {
    std::vector<double> lags;
    media::StopWatchTimer timer(clock, std::chrono::seconds(4), {}, {});
    QElapsedTimer watch;
    QObject::connect(&timer, &media::StopWatchTimer::secondsChanged, &timer, [&](int seconds) {
        // The display reads the whole seconds left, rounded down: 3 from the first
        // millisecond on, 2 from 1 001 ms, and so on.
        const double due = (3 - seconds) * 1000.0 + 1;
        lags.push_back(elapsedMs(watch) - due);
    });
    watch.start();
    timer.start();
    testing::waitUntil([&] { return !timer.isRunning(); }, std::chrono::seconds(10));
    return lags;
}

} // namespace

static int run(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    const auto clock = std::make_shared<media::RealClock>();

    const int runs = 9;
    std::vector<double> delays;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        // Four seconds: the half-way moment comes at 2, while the spoken tips still play.
        if (const std::optional<double> delay = halfWayDelay(backend.baseUrl(), clock, 4)) {
            delays.push_back(*delay);
        }
        bare.push_back(barePlayerStart());
    }
    if (delays.empty()) {
        std::printf("timer_cue_latency: the half-way sound never started\n");
        return 1;
    }
    const double d = median(delays);
    const double b = median(bare);
    std::printf(
        "timer_cue_latency: %.1f ms median over %zu runs (%.2f x reference; goal 16.7 ms)\n", d,
        delays.size(), d / b);
    std::printf("timer_cue_latency_bare_player: %.1f ms (1.00 x reference)\n", b);

    std::vector<double> woken;
    std::vector<double> polled;
    const auto polling = std::make_shared<PollingClock>();
    for (int i = 0; i < 3; ++i) {
        for (double lag : secondTurnLags(clock)) {
            woken.push_back(lag);
        }
        for (double lag : secondTurnLags(polling)) {
            polled.push_back(lag);
        }
    }
    const double w = median(woken);
    const double p = median(polled);
    std::printf("timer_second_turn_lag: %.2f ms (%.3f x reference)\n", w, w / p);
    std::printf("timer_second_turn_lag_polling_each_frame: %.2f ms (1.00 x reference)\n", p);
    return 0;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
