// With no audio device (a server, a CI machine): players leave the sound out and play silently,
// without crashing. The sound server is pointed nowhere before the application starts.

#include "tests/media_clips.h"

#include "kinu_media/audio_devices.h"
#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/video_controller.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <vector>

using namespace std::chrono_literals;

namespace {

// Runs before main() makes the application, so the audio backend never finds a server.
const bool kNoSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/kinu-no-sound-server");
    qputenv("PULSE_NO_AUTOSPAWN", "1");
    return true;
}();

TEST(MediaWithoutAudioDevice, VideoAndPlaylistPlaySilently) {
    ASSERT_TRUE(kNoSoundServer);
    ASSERT_FALSE(kinu::media::audioOutputAvailable());
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString clip = kinu::testing::makeVideoClip(dir, "clip.mp4", 1.0);

    auto controller = kinu::media::VideoController::fromFile(clip, {});
    EXPECT_FALSE(controller->hasSound());
    controller->setLooping(true);
    controller->setVolume(0.5);
    controller->play();
    kinu::testing::await(controller->initialize());
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return controller->loopCount() >= 2; }, 15s));
    EXPECT_GT(controller->framesShown(), 25);
    EXPECT_DOUBLE_EQ(controller->volume(), 0.5);

    kinu::media::AudioPlaylistPlayer player;
    EXPECT_FALSE(player.hasSound());
    std::vector<int> started;
    QObject::connect(&player, &kinu::media::AudioPlaylistPlayer::itemStarted,
                     [&](int index) { started.push_back(index); });
    player.append(QUrl::fromLocalFile(kinu::testing::makeToneClip(dir, "tone.mp3", 0.5)));
    player.append(kinu::media::AudioPlaylistPlayer::assetSource(
        QStringLiteral("assets/audio/audio-half-way.mp3")));
    player.play();
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return player.completed(); }, 15s));
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
}

} // namespace
