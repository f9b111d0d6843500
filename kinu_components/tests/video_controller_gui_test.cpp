// The video controller on real clips: initialisation, its failures, looping done by the module,
// pausing in the background, and frames reaching QML VideoOutput items.

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "kinu_media/app_lifecycle.h"
#include "kinu_media/threaded_media_player.h"
#include "kinu_media/video_controller.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtMultimedia/QVideoSink>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>

using kinu::media::AppLifecycle;
using kinu::media::ThreadedMediaPlayer;
using kinu::media::VideoController;
using kinu::media::VideoPlayerOptions;
using kinu::testing::await;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Fixture for tests that play real clips. One temporary folder serves the whole suite, so the
// one-second red clip is made once; beside it lies a file of 4000 'x' bytes that carries an mp4
// name but holds no media. Each test makes its own controllers and moves time forward through
// await and waitUntil.
class VideoControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new QTemporaryDir();
        const QDir dir(s_folder->path());
        s_clip = kinu::testing::makeVideoClip(dir, "red.mp4", 1.0);
        s_broken = dir.filePath("broken.mp4");
        // A local QFile: its destructor flushes and closes it, so the bytes are on disk before a
        // test opens the path.
        QFile broken(s_broken);
        broken.open(QIODevice::WriteOnly);
        broken.write(QByteArray(4000, 'x'));
    }
    // Deleting the QTemporaryDir removes the folder with both files, so the static paths lead
    // nowhere afterwards.
    static void TearDownTestSuite() { delete s_folder; }

    static QTemporaryDir *s_folder;
    static QString s_clip;
    static QString s_broken;
};

QTemporaryDir *VideoControllerTest::s_folder = nullptr;
QString VideoControllerTest::s_clip;
QString VideoControllerTest::s_broken;

TEST_F(VideoControllerTest, InitialisesPlaysAndLoopsOnItsOwn) {
    auto controller = VideoController::fromFile(s_clip, {});
    // Asked to play before it is ready: it starts once initialised.
    controller->setLooping(true);
    controller->play();
    EXPECT_FALSE(controller->isInitialized());
    await(controller->initialize());
    EXPECT_TRUE(controller->isInitialized());
    EXPECT_NEAR(controller->aspectRatio(), 320.0 / 180.0, 0.01);
    EXPECT_NEAR(static_cast<double>(controller->duration()), 1000.0, 50.0);
    EXPECT_TRUE(controller->playRequested());

    ASSERT_TRUE(waitUntil([&] { return controller->loopCount() >= 3; }, 20s));
    const int frames = controller->framesShown();
    ASSERT_TRUE(waitUntil([&] { return controller->framesShown() > frames + 5; }, 5s))
        << "no frames after the third loop";
    EXPECT_TRUE(controller->playRequested());

    // Without looping it plays to the end once more and stops there.
    controller->setLooping(false);
    const int loops = controller->loopCount();
    ASSERT_TRUE(waitUntil([&] { return !controller->playRequested(); }, 5s));
    EXPECT_EQ(controller->loopCount(), loops);
}

TEST_F(VideoControllerTest, ALoopWhoseFramesStopIsOpenedAfresh) {
    // Two seconds: the run after the restart is well under way when its frames stop.
    const QString clip = kinu::testing::makeVideoClip(QDir(s_folder->path()), "two.mp4", 2.0);
    auto controller = VideoController::fromFile(clip, {});
    controller->setLooping(true);
    controller->play();
    await(controller->initialize());
    auto *player = controller->findChild<ThreadedMediaPlayer *>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(waitUntil([&] { return controller->loopCount() >= 1; }, 10s));
    const int restartedAt = controller->framesShown();
    ASSERT_TRUE(waitUntil([&] { return controller->framesShown() > restartedAt + 3; }, 5s));

    // The player stops giving frames without reporting an end, while the controller has it
    // playing: what a loaded machine's backend now and then does after a restart from the start.
    player->pause();
    const int stoppedAt = controller->framesShown();
    ASSERT_TRUE(waitUntil(
        [&] { return controller->loopCount() >= 2 && controller->framesShown() > stoppedAt + 20; },
        15s))
        << "loops: " << controller->loopCount()
        << ", frames since they stopped: " << controller->framesShown() - stoppedAt;
    EXPECT_TRUE(controller->playRequested());
}

TEST_F(VideoControllerTest, ALoopOfSoundAloneIsNotTakenForStalled) {
    // Longer than the wait for a stalled run's frames: it gives none, and still plays to its end.
    const QString tone = kinu::testing::makeToneClip(QDir(s_folder->path()), "tone.mp3", 2.5);
    auto controller = VideoController::fromFile(tone, {});
    controller->setLooping(true);
    controller->play();
    await(controller->initialize());
    ASSERT_TRUE(waitUntil([&] { return controller->loopCount() >= 2; }, 15s))
        << "loops: " << controller->loopCount();
    EXPECT_EQ(controller->framesShown(), 0);
}

TEST_F(VideoControllerTest, InitialisationFailsForWhatCannotBePlayed) {
    kinu::testing::MediaTestServer server;
    const std::shared_ptr<VideoController> cases[] = {
        VideoController::fromFile(s_broken, {}),
        VideoController::fromFile(s_folder->filePath("absent.mp4"), {}),
        VideoController::fromNetwork(QUrl(server.url("/missing.mp4")), {}),
        VideoController::fromNetwork(QUrl(), {}),
        VideoController::fromNetwork(QUrl(QStringLiteral("http://[broken")), {}),
    };
    for (const auto &controller : cases) {
        SCOPED_TRACE(controller->source().toString().toStdString());
        EXPECT_THROW(await(controller->initialize()), std::runtime_error);
        EXPECT_FALSE(controller->isInitialized());
        EXPECT_TRUE(controller->hasError());
        // Asking again gives the same answer without opening again.
        EXPECT_THROW(await(controller->initialize()), std::runtime_error);
        // It never plays.
        controller->play();
        EXPECT_FALSE(controller->playRequested());
    }
}

TEST_F(VideoControllerTest, StreamsFromTheNetworkAndAReleaseDuringInitialisationFailsIt) {
    kinu::testing::MediaTestServer server;
    server.serve("/clip.mp4", {kinu::testing::fileBytes(s_clip), 200, "video/mp4"});
    auto streamed = VideoController::fromNetwork(QUrl(server.url("/clip.mp4")), {});
    await(streamed->initialize());
    streamed->play();
    ASSERT_TRUE(waitUntil([&] { return streamed->framesShown() > 5; }, 10s));
    EXPECT_GE(server.requests("/clip.mp4"), 1);

    auto released = VideoController::fromFile(s_clip, {});
    // The task is kept, not awaited, so that dispose() comes while it is still pending.
    auto waiting = released->initialize();
    released->dispose();
    EXPECT_THROW(await(std::move(waiting)), std::runtime_error);
    // A request made after the release fails too, instead of waiting for a player that will not
    // come.
    EXPECT_THROW(await(released->initialize()), std::runtime_error);
}

TEST_F(VideoControllerTest, ANetworkOpenLeavesTheEventLoopRunning) {
    kinu::testing::MediaTestServer server;
    // Every answer comes a second late: a player that opened on the UI thread would hold the
    // event loop that long.
    server.serve("/late.mp4", {kinu::testing::fileBytes(s_clip), 200, "video/mp4", 1000});
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(20);
    // Measures the longest gap between ticks, which should be about 20 ms. Were the loop held for
    // a second after the tick at 40, the next would come near 1040 and make the gap 1000, over the
    // limit of 500.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    ticks.start();
    auto controller = VideoController::fromNetwork(QUrl(server.url("/late.mp4")), {});
    await(controller->initialize());
    // Shows that the server's delay really fell within the measurement; without it a short gap
    // would prove nothing.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(longest, 500);

    // Released while its player waits for the server: it fails at once and the player goes on
    // its own thread.
    auto released = VideoController::fromNetwork(QUrl(server.url("/late.mp4")), {});
    auto waiting = released->initialize();
    // A condition that stays false turns waitUntil into a pause that keeps events running: 100 ms,
    // well short of the server's 1000.
    waitUntil([] { return false; }, 100ms);
    // The ticker reads this clock too. Its first gap after the restart may be negative, which
    // std::max ignores, and the longest gap has been checked by now.
    clock.restart();
    released->dispose();
    released.reset();
    EXPECT_THROW(await(std::move(waiting)), std::runtime_error);
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(VideoControllerTest, PausesInTheBackgroundAndPlaysOnInTheForeground) {
    AppLifecycle lifecycle;
    VideoPlayerOptions options;
    options.lifecycle = &lifecycle;
    auto controller = VideoController::fromFile(s_clip, options);
    controller->setLooping(true);
    controller->play();
    await(controller->initialize());
    ASSERT_TRUE(waitUntil([&] { return controller->framesShown() > 3; }, 10s));

    // The platform reports the app hidden, as a phone does when the user leaves it.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_TRUE(lifecycle.inBackground());
    EXPECT_FALSE(controller->playRequested());
    waitUntil([] { return false; }, 200ms);
    const int frames = controller->framesShown();
    waitUntil([] { return false; }, 500ms);
    EXPECT_LE(controller->framesShown(), frames + 1);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(controller->playRequested());
    ASSERT_TRUE(waitUntil([&] { return controller->framesShown() > frames + 5; }, 5s));

    // Paused by the user before going away: it stays paused on return.
    controller->pause();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(controller->playRequested());
}

TEST_F(VideoControllerTest, FramesReachEveryVideoOutputItGivesThemTo) {
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import QtMultimedia
        Rectangle {
            width: 400; height: 120; color: "blue"
            VideoOutput { objectName: "left"; x: 0; width: 200; height: 112 }
            VideoOutput { objectName: "right"; x: 200; width: 200; height: 112 }
        })",
                      QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    // Sets the visual parent, not the owner: the item stays the test's to delete at the end.
    root->setParentItem(view.contentItem());
    view.resize(400, 120);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.isExposed(); }));

    auto controller = VideoController::fromFile(s_clip, {});
    for (const char *name : {"left", "right"}) {
        QObject *output = root->findChild<QObject *>(name);
        ASSERT_NE(output, nullptr);
        controller->addOutput(output->property("videoSink").value<QVideoSink *>());
    }
    controller->play();
    await(controller->initialize());
    ASSERT_TRUE(waitUntil([&] { return controller->framesShown() > 3; }, 10s));
    // Encoding shifts colours a little, so red is a range: (230, 30, 30) passes, the blue
    // background (0, 0, 255) does not.
    auto isRed = [](QRgb pixel) {
        return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
    };
    // A frame counted by the controller may not be painted yet, so the window is grabbed again
    // until both centres are red: x = 100 for the left output, x = 300 for the right one, which
    // starts at 200.
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage image = view.grabWindow();
            return isRed(image.pixel(100, 56)) && isRed(image.pixel(300, 56));
        },
        5s));
    const QImage image = view.grabWindow();
    // The outputs end at y = 112 in a window 120 high, so this point lies on the bare rectangle
    // and its colour can be compared exactly.
    EXPECT_EQ(image.pixel(100, 116), qRgb(0, 0, 255));

    // Released: the outputs are emptied.
    controller->dispose();
    ASSERT_TRUE(waitUntil([&] { return !isRed(view.grabWindow().pixel(100, 56)); }, 5s));
    delete root;
}

} // namespace
