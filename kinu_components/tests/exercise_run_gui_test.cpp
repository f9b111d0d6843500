// The exercise run with a fake clock: which items the playlist holds and
// which one it jumps to at which displayed second, when the end action
// fires, the settings, restart, pause (also while the video loads), the
// background, a video that never becomes ready, and a run that goes while its
// video is being opened.

#include "features/exercise_run/exercise_run.h"
#include "kinu_media/app_lifecycle.h"
#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/audio_session.h"
#include "kinu_media/download_feed.h"
#include "kinu_media/fake_clock.h"
#include "kinu_media/stop_watch_timer.h"
#include "kinu_media/video_controller.h"

#include <event_loop.h>
#include <kinu_state/deferred_work.h>

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

using namespace kinu;
using namespace std::chrono_literals;

namespace {

const QString kMedia = QStringLiteral(KINU_DEMO_MEDIA_DIR "/exercises/");

struct Jump {
    int second; // displayed seconds when the playlist was moved
    int item;
    bool operator==(const Jump &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Jump &j) {
    return os << "{" << j.second << "s -> item " << j.item << "}";
}

class Run : public ::testing::Test {
protected:
    std::unique_ptr<ExerciseRun> make(qint64 duration, AudioSettings s = {},
                                      QString video = QStringLiteral("calf_raise.mp4"),
                                      bool workout = false) {
        settings = s;
        ended = 0;
        ExerciseRun::Config config{
            .durationSeconds = duration,
            .audioNameAddress = QUrl::fromLocalFile(kMedia + "calf_raise_name.mp3").toString(),
            .audioCueAddress = QUrl::fromLocalFile(kMedia + "calf_raise_tips.mp3").toString(),
            .settings = [this] { return settings; },
            .onEnded = [this] { ++ended; },
        };
        if (workout) {
            config.extraPresetSeconds = 1;
            config.startBeforeVideoReady = true;
        }
        auto controller =
            media::VideoController::fromFile(kMedia + video, media::VideoPlayerOptions{});
        auto run = std::make_unique<ExerciseRun>(config, controller, clock, &session, &lifecycle);
        QObject::connect(run->audio(), &media::AudioPlaylistPlayer::currentIndexChanged, run.get(),
                         [this, r = run.get()] {
                             jumps.push_back({r->timer()->seconds(), r->audio()->currentIndex()});
                         });
        run->initState();
        return run;
    }

    bool waitStarted(ExerciseRun &run) {
        return kinu::testing::waitUntil([&] { return run.started() && run.audio()->count() > 0; },
                                        15s);
    }

    QStringList itemNames(const ExerciseRun &run) {
        QStringList names;
        for (const QUrl &u : run.audio()->items()) {
            names.push_back(u.fileName());
        }
        return names;
    }

    std::shared_ptr<media::FakeClock> clock = std::make_shared<media::FakeClock>();
    media::AudioSession session;
    media::AppLifecycle lifecycle;
    AudioSettings settings;
    std::vector<Jump> jumps;
    int ended = 0;
};

TEST_F(Run, TimingTable) {
    struct Row {
        qint64 duration;
        QStringList items;        // the playlist at the end
        std::vector<Jump> timing; // jumps after the (re)start, by displayed second
        // Run to the end, restart, and run to the end again: the rows are
        // about the second run, whose reset reports the full duration.
        bool restart = false;
    } rows[] = {
        {60,
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3",
          "audio-countdown.mp3"},
         {{30, 2}, {3, 3}}},
        {45,
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3",
          "audio-countdown.mp3"},
         {{22, 2}, {3, 3}}},
        {7,
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3",
          "audio-countdown.mp3"},
         {{3, 2}, {3, 3}}},
        {3, {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3"}, {{1, 2}}},
        {0, {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3"}, {{0, 2}}},
        {7,
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3",
          "audio-countdown.mp3"},
         {{3, 2}, {3, 3}},
         true},
        {3,
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-countdown.mp3",
          "audio-half-way.mp3"},
         {{3, 2}, {1, 3}},
         true},
        {0, {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3"}, {{0, 2}}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.duration << (row.restart ? " s, restarted" : " s"));
        jumps.clear();
        auto run = make(row.duration);
        ASSERT_TRUE(waitStarted(*run));
        EXPECT_EQ(run->timer()->seconds(), row.duration);
        const int passes = row.restart ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            jumps.clear();
            if (pass > 0) {
                run->_restartExercise();
                EXPECT_TRUE(run->isRunning());
            }
            for (qint64 s = 0; s <= row.duration; ++s) {
                clock->advance(1000ms, 100ms);
                kinu::testing::nextTurn();
            }
            kinu::testing::nextTurn();
        }
        std::vector<Jump> timing;
        for (const Jump &j : jumps) {
            if (j.item >= 2) {
                timing.push_back(j);
            }
        }
        EXPECT_EQ(itemNames(*run), row.items);
        EXPECT_EQ(timing, row.timing);
        EXPECT_EQ(ended, passes);
        EXPECT_EQ(run->timer()->seconds(), 0);
    }
}

TEST_F(Run, SettingsOffLeaveTheirItemsOut) {
    struct Row {
        AudioSettings settings;
        QStringList start, end;
    } rows[] = {
        {{false, true, true},
         {"calf_raise_tips.mp3"},
         {"calf_raise_tips.mp3", "audio-half-way.mp3", "audio-countdown.mp3"}},
        {{true, true, false},
         {"calf_raise_name.mp3"},
         {"calf_raise_name.mp3", "audio-half-way.mp3", "audio-countdown.mp3"}},
        {{true, false, true},
         {"calf_raise_name.mp3", "calf_raise_tips.mp3"},
         {"calf_raise_name.mp3", "calf_raise_tips.mp3"}},
        {{false, false, false}, {}, {}},
    };
    for (const Row &row : rows) {
        auto run = make(10, row.settings);
        ASSERT_TRUE(kinu::testing::waitUntil([&] { return run->started(); }, 15s));
        kinu::testing::nextTurn();
        EXPECT_EQ(itemNames(*run), row.start);
        clock->advance(11s, 100ms);
        kinu::testing::nextTurn();
        EXPECT_EQ(itemNames(*run), row.end);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(Run, RestartAfterHalfWayRebuildsNameAndTipsOnly) {
    auto run = make(20);
    ASSERT_TRUE(waitStarted(*run));
    clock->advance(12s, 100ms);
    kinu::testing::nextTurn();
    ASSERT_EQ(run->audio()->count(), 3);
    settings.formTips = false; // read again when the playlist is rebuilt
    run->_restartExercise();
    kinu::testing::nextTurn();
    EXPECT_EQ(itemNames(*run), QStringList{"calf_raise_name.mp3"});
    EXPECT_EQ(run->timer()->seconds(), 20);
    EXPECT_TRUE(run->isRunning());
    clock->advance(11s, 100ms);
    kinu::testing::nextTurn();
    EXPECT_EQ(itemNames(*run), (QStringList{"calf_raise_name.mp3", "audio-half-way.mp3"}));
}

TEST_F(Run, PauseKeepsThePlaceAndTheBackgroundStopsOnlyTheAudio) {
    auto run = make(30);
    ASSERT_TRUE(waitStarted(*run));
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return run->audio()->playing(); }, 10s));
    clock->advance(2s, 100ms);
    run->_stopTimerVideo();
    EXPECT_FALSE(run->isRunning());
    EXPECT_FALSE(run->audio()->playing());
    const int item = run->audio()->currentIndex();
    clock->advance(5s, 100ms);
    EXPECT_EQ(run->timer()->seconds(), 28); // a paused timer does not count
    run->_playTimerVideo();
    EXPECT_EQ(run->audio()->currentIndex(), item);
    EXPECT_TRUE(run->audio()->playing());

    lifecycle.applyState(Qt::ApplicationSuspended);
    EXPECT_FALSE(run->audio()->playing());
    EXPECT_TRUE(run->isRunning());
    clock->advance(4s, 100ms);
    EXPECT_EQ(run->timer()->seconds(), 24);
    lifecycle.applyState(Qt::ApplicationActive);
}

TEST_F(Run, AVideoThatNeverBecomesReadyStartsNothing) {
    auto run = make(10, {}, QStringLiteral("no_such_clip.mp4"));
    kinu::testing::waitUntil([&] { return run->video()->hasError(); }, 10s);
    clock->advance(3s, 100ms);
    kinu::testing::nextTurn();
    EXPECT_FALSE(run->started());
    EXPECT_EQ(run->timer()->seconds(), 10);
    EXPECT_EQ(run->audio()->count(), 0);
    EXPECT_EQ(ended, 0);
}

// A run paused while its video loads (the pause control, or a dialog that
// paused it) stays paused once the video is ready: its playlist is made, but
// nothing plays until play. The workout's timer, held by the info button
// while the video loads, stays held; the video and the audio join it.
TEST_F(Run, APauseWhileTheVideoLoadsHoldsUntilPlay) {
    struct Row {
        const char *name;
        bool workout;
        void (*meanwhile)(ExerciseRun &);
        bool videoPlays; // once the video is ready
    } rows[] = {
        {"workout paused", true, [](ExerciseRun &r) { r._stopTimerVideo(); }, false},
        {"prescription paused", false, [](ExerciseRun &r) { r._stopTimerVideo(); }, false},
        {"workout timer held", true, [](ExerciseRun &r) { r.timer()->stop(); }, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto run = make(10, {}, QStringLiteral("calf_raise.mp4"), row.workout);
        ASSERT_FALSE(run->video()->isInitialized());
        row.meanwhile(*run);
        const int shown = run->timer()->seconds();
        ASSERT_TRUE(kinu::testing::waitUntil(
            [&] { return run->video()->isInitialized() && run->audio()->count() == 2; }, 15s));
        kinu::testing::nextTurn();
        EXPECT_FALSE(run->isRunning());
        EXPECT_EQ(run->video()->playRequested(), row.videoPlays);
        EXPECT_EQ(run->audio()->playing(), row.videoPlays);
        clock->advance(3s, 100ms);
        kinu::testing::nextTurn();
        EXPECT_EQ(run->timer()->seconds(), shown);

        run->_playTimerVideo();
        EXPECT_TRUE(run->isRunning());
        EXPECT_TRUE(run->video()->playRequested());
        EXPECT_TRUE(kinu::testing::waitUntil([&] { return run->audio()->playing(); }, 10s));
    }
}

// A run waiting for its video holds no reference of its own to it: once the
// run and its page let go, the video is released (its wait fails) and freed.
TEST_F(Run, ARunGoneWhileItsVideoIsBeingOpenedLetsTheVideoGo) {
    QTemporaryDir folder;
    // The download of the video has its file but nothing in it yet: it is
    // being opened until the index arrives, which it never does here.
    const QString partial = folder.filePath("clip.part");
    QFile file(partial);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    media::VideoPlayerOptions options;
    options.withSound = false;
    auto video = media::VideoController::fromDownload(
        QUrl(QStringLiteral("http://127.0.0.1:9/clip.mp4")),
        std::make_shared<media::DownloadFeed>(partial), options);
    const QPointer<media::VideoController> watched = video.get();
    for (bool workout : {false, true}) {
        SCOPED_TRACE(workout ? "workout" : "prescription");
        ExerciseRun::Config config{.durationSeconds = 10};
        config.startBeforeVideoReady = workout;
        auto run = std::make_unique<ExerciseRun>(config, video, clock, &session, &lifecycle);
        run->initState();
        kinu::testing::nextTurn();
        EXPECT_FALSE(video->isInitialized());
        EXPECT_FALSE(video->hasError());
        run.reset();
    }
    video.reset();
    kinu::state::finishDeferredWork();
    EXPECT_TRUE(watched.isNull());
}

// The workout's run: a timer one second longer, counting from the start
// while the video loads. Name and tips join the playlist once the video is
// ready; without a video they never do, but the timing sounds still come and
// the move still ends.
TEST_F(Run, TheWorkoutsRunCountsBeforeTheVideoIsReady) {
    struct Row {
        QString video;
        QStringList items; // the playlist at the end
    } rows[] = {
        {"calf_raise.mp4",
         {"calf_raise_name.mp3", "calf_raise_tips.mp3", "audio-half-way.mp3",
          "audio-countdown.mp3"}},
        {"no_such_clip.mp4", {"audio-half-way.mp3", "audio-countdown.mp3"}},
    };
    for (const Row &row : rows) {
        auto run = make(10, {}, row.video, true);
        EXPECT_TRUE(run->started()) << row.video.toStdString();
        EXPECT_TRUE(run->isRunning());
        EXPECT_EQ(run->timer()->seconds(), 11);
        kinu::testing::waitUntil(
            [&] { return run->video()->isInitialized() || run->video()->hasError(); }, 10s);
        if (run->video()->isInitialized()) {
            ASSERT_TRUE(kinu::testing::waitUntil([&] { return run->audio()->count() == 2; }, 10s));
        }
        clock->advance(100ms, 100ms);
        EXPECT_EQ(run->timer()->seconds(), 10);
        clock->advance(10800ms, 100ms);
        kinu::testing::nextTurn();
        EXPECT_EQ(ended, 0) << row.video.toStdString();
        clock->advance(100ms, 100ms);
        kinu::testing::nextTurn();
        EXPECT_EQ(ended, 1) << row.video.toStdString();
        EXPECT_EQ(itemNames(*run), row.items) << row.video.toStdString();
    }
}

} // namespace
