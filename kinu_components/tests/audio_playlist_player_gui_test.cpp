// The concatenated audio playlist: order, skipping, appending while playing, seeking to an item,
// stop and play, with real audio files (module assets, generated tones, one over HTTP).

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/audio_settle.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QMediaPlayer>

#include <vector>

using kinu::media::AudioPlaylistPlayer;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

class AudioPlaylistPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new QTemporaryDir();
        const QDir dir(s_folder->path());
        s_short = QUrl::fromLocalFile(kinu::testing::makeToneClip(dir, "short.mp3", 0.4, 550));
        s_long = QUrl::fromLocalFile(kinu::testing::makeToneClip(dir, "long.mp3", 4.0, 330));
    }
    static void TearDownTestSuite() { delete s_folder; }

    void SetUp() override {
        QObject::connect(&m_player, &AudioPlaylistPlayer::itemStarted,
                         [this](int index) { m_started.push_back(index); });
        QObject::connect(&m_player, &AudioPlaylistPlayer::itemSkipped,
                         [this](int index) { m_skipped.push_back(index); });
    }

    bool waitForStarts(std::size_t count) {
        return waitUntil([&] { return m_started.size() >= count; }, 15s);
    }

    static QTemporaryDir *s_folder;
    static QUrl s_short;
    static QUrl s_long;
    AudioPlaylistPlayer m_player;
    std::vector<int> m_started;
    std::vector<int> m_skipped;
};

QTemporaryDir *AudioPlaylistPlayerTest::s_folder = nullptr;
QUrl AudioPlaylistPlayerTest::s_short;
QUrl AudioPlaylistPlayerTest::s_long;

TEST_F(AudioPlaylistPlayerTest, PlaysItemsInOrderSkippingEmptyAndFailingOnesThenStops) {
    kinu::testing::MediaTestServer server;
    server.serve(QStringLiteral("/tips.mp3"),
                 {kinu::testing::fileBytes(s_short.toLocalFile()), 200, "audio/mpeg"});
    m_player.append(
        AudioPlaylistPlayer::assetSource(QStringLiteral("assets/audio/audio-half-way.mp3")));
    m_player.append(QString());
    m_player.append(server.url(QStringLiteral("/missing.mp3")));
    m_player.append(server.url(QStringLiteral("/tips.mp3")));
    m_player.append(s_short);
    EXPECT_EQ(m_player.count(), 5);
    m_player.play();
    ASSERT_TRUE(waitUntil([&] { return m_player.completed(); }, 20s));
    EXPECT_EQ(m_started, (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(m_skipped, (std::vector<int>{1, 2}));
    EXPECT_EQ(server.requests(QStringLiteral("/tips.mp3")), 1);
    EXPECT_EQ(m_player.currentIndex(), 4);
    // Completed: a play has nothing left to play.
    m_player.stop();
    m_player.play();
    kinu::testing::waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(m_started.size(), 3u);
}

TEST_F(AudioPlaylistPlayerTest, ItemsAppendedWhilePlayingPlayOnAndPlayOnAnEmptyPlaylistWaits) {
    // The way a run rebuilds its playlist: play first, the items arrive afterwards.
    m_player.play();
    EXPECT_TRUE(m_player.playing());
    m_player.append(s_short);
    ASSERT_TRUE(waitForStarts(1));
    m_player.append(s_short);
    ASSERT_TRUE(waitForStarts(2));
    ASSERT_TRUE(waitUntil([&] { return m_player.completed(); }, 10s));
    // At the end, still playing: an item appended now starts at once.
    m_player.append(
        AudioPlaylistPlayer::assetSource(QStringLiteral("assets/audio/audio-countdown.mp3")));
    ASSERT_TRUE(waitForStarts(3));
    EXPECT_EQ(m_started, (std::vector<int>{0, 1, 2}));
}

TEST_F(AudioPlaylistPlayerTest, SeekingToTheLastItemCutsTheCurrentOneOff) {
    m_player.append(s_long);
    m_player.append(s_short);
    m_player.play();
    ASSERT_TRUE(waitForStarts(1));
    // The half-way moment of a run: append the sound and jump to it.
    m_player.append(
        AudioPlaylistPlayer::assetSource(QStringLiteral("assets/audio/audio-half-way.mp3")));
    m_player.seekToItem(m_player.count() - 1);
    EXPECT_EQ(m_player.currentIndex(), 2);
    ASSERT_TRUE(waitForStarts(2));
    ASSERT_TRUE(waitUntil([&] { return m_player.completed(); }, 10s));
    EXPECT_EQ(m_started, (std::vector<int>{0, 2}));

    // Seeking while stopped moves the cursor; play then starts there.
    m_player.stop();
    m_player.seekToItem(1);
    EXPECT_FALSE(m_player.completed());
    kinu::testing::waitUntil([] { return false; }, 200ms);
    EXPECT_EQ(m_started.size(), 2u);
    m_player.play();
    ASSERT_TRUE(waitForStarts(3));
    EXPECT_EQ(m_started.back(), 1);
}

TEST_F(AudioPlaylistPlayerTest, StopKeepsThePositionSoPlayContinuesThere) {
    m_player.append(s_long);
    m_player.append(s_short);
    m_player.play();
    ASSERT_TRUE(waitForStarts(1));
    ASSERT_TRUE(waitUntil([&] { return m_player.position() >= 800; }, 10s));
    m_player.stop();
    EXPECT_FALSE(m_player.playing());
    const qint64 stoppedAt = m_player.position();
    kinu::testing::waitUntil([] { return false; }, 500ms);
    EXPECT_LE(m_player.position() - stoppedAt, 100);

    m_player.play();
    m_player.play();
    ASSERT_TRUE(waitUntil([&] { return m_player.position() >= stoppedAt + 300; }, 10s));
    // The same item went on: no new start, the cursor did not move.
    EXPECT_EQ(m_started, (std::vector<int>{0}));
    EXPECT_EQ(m_player.currentIndex(), 0);
    ASSERT_TRUE(waitForStarts(2));
    EXPECT_EQ(m_started, (std::vector<int>{0, 1}));
}

TEST_F(AudioPlaylistPlayerTest, ClearAndDispose) {
    m_player.append(s_long);
    m_player.play();
    ASSERT_TRUE(waitForStarts(1));
    m_player.clear();
    EXPECT_EQ(m_player.count(), 0);
    EXPECT_EQ(m_player.currentIndex(), -1);
    EXPECT_FALSE(m_player.completed());
    m_player.dispose();
    m_player.append(s_short);
    m_player.play();
    EXPECT_EQ(m_player.count(), 0);
    kinu::testing::waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(m_started.size(), 1u);
}

} // namespace

// A media player that has sounded is not given the next item: it is set aside, paused, and
// deleted only once its sound has settled (its audio sink may still be draining).
TEST_F(AudioPlaylistPlayerTest, APlayerThatSoundedIsSetAsideUntilItsSoundHasSettled) {
    if (!m_player.hasSound()) {
        GTEST_SKIP() << "no audio device";
    }
    m_player.append(s_short);
    m_player.append(s_short);
    // (A media player disconnects everything as it goes, its `destroyed` too: it is watched.)
    const QPointer<QMediaPlayer> first = m_player.mediaPlayer();
    QElapsedTimer sinceMovedOn;
    QObject::connect(&m_player, &AudioPlaylistPlayer::currentIndexChanged, [&] {
        if (m_player.currentIndex() == 1) {
            sinceMovedOn.start();
        }
    });
    m_player.play();
    ASSERT_TRUE(waitForStarts(2));
    EXPECT_NE(m_player.mediaPlayer(), first.data());
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }, 5s));
    EXPECT_GE(sinceMovedOn.elapsed(), kinu::media::kAudioSettleMs);
    ASSERT_TRUE(waitUntil([&] { return m_player.completed(); }, 10s));
}
