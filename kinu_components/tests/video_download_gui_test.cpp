// A first visit to a video plays the file cache's one download of it while it arrives: the file
// is fetched once (also for two views of it), a partial file is never an entry, a download cut
// half-way leaves nothing and the video plays on from the network, and a cached file damaged in
// place or that the player cannot open is dropped and fetched again at once, so that the visit
// still plays it; the download's feed is let go on its own thread.

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "kinu_media/cached_video_player_service.h"
#include "kinu_media/download_feed.h"
#include "kinu_media/download_feed_device.h"
#include "kinu_media/file_cache.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>

#include <functional>
#include <memory>
#include <string>

using kinu::media::CachedVideoPlayerService;
using kinu::media::FileCache;
using kinu::media::VideoController;
using kinu::testing::await;
using kinu::testing::MediaTestServer;
using kinu::testing::nextTurn;
using kinu::testing::waitUntil;

namespace {

class VideoDownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_clipFolder = std::make_unique<QTemporaryDir>();
        // About 1 MB, its index first, as the backend's clips are made.
        s_clip = kinu::testing::fileBytes(kinu::testing::makeVideoClip(
            QDir(s_clipFolder->path()), "clip.mp4", 2.0, QStringLiteral("blue"),
            QStringLiteral("320x180"), QStringLiteral("4M")));
    }
    static void TearDownTestSuite() { s_clipFolder.reset(); }

    VideoDownloadTest() { openCache(m_folder.path()); }

    // The cache on `folder`, as a new run of the module opens it.
    void openCache(const QString &folder) {
        closeCache();
        m_cache = std::make_shared<FileCache>(kinu::media::FileCacheSettings{.folder = folder},
                                              &m_network);
        kinu::media::VideoPlayerOptions options;
        options.withSound = false;
        m_service = std::make_unique<CachedVideoPlayerService>(m_cache, options);
    }
    void closeCache() {
        m_service.reset();
        m_cache.reset();
    }

    // A view's controller for `url`, asked to play and initialised.
    std::shared_ptr<VideoController> open(const QString &url) {
        auto controller = await(m_service->getControllerForVideo(url));
        controller->play();
        await(controller->initialize());
        return controller;
    }
    static ::testing::AssertionResult
    showsFrames(const std::shared_ptr<VideoController> &controller, int beyond = 0) {
        if (waitUntil([&] { return controller->framesShown() > beyond; },
                      std::chrono::seconds(20))) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << controller.get() << " showed " << controller->framesShown()
               << " frames; play asked: " << controller->playRequested()
               << ", error: " << controller->hasError() << ", at " << controller->position()
               << " of " << controller->duration()
               << " ms, reads the download: " << controller->readsDownload();
    }
    QStringList filesIn(const char *folder) const {
        return QDir(m_folder.filePath(QLatin1String(folder))).entryList(QDir::Files);
    }

    static inline std::unique_ptr<QTemporaryDir> s_clipFolder;
    static inline QByteArray s_clip;
    QTemporaryDir m_folder;
    QNetworkAccessManager m_network;
    MediaTestServer m_server;
    std::shared_ptr<FileCache> m_cache;
    std::unique_ptr<CachedVideoPlayerService> m_service;
};

TEST_F(VideoDownloadTest, AFirstVisitFetchesTheFileOnceForTwoViewsAndTheSecondVisitNothing) {
    m_server.serve("/clip.mp4", {s_clip, 200, "video/mp4"});
    const QString url = m_server.url("/clip.mp4");

    // Both views open before the file has arrived.
    auto first = await(m_service->getControllerForVideo(url));
    auto second = await(m_service->getControllerForVideo(url));
    for (const auto &controller : {first, second}) {
        controller->play();
        await(controller->initialize());
    }
    EXPECT_TRUE(first->readsDownload());
    EXPECT_TRUE(second->readsDownload());
    EXPECT_TRUE(showsFrames(first));
    EXPECT_TRUE(showsFrames(second));
    ASSERT_TRUE(waitUntil([&] { return m_cache->contains(url); }, std::chrono::seconds(20)));
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
    EXPECT_EQ(m_server.bytesSent("/clip.mp4"), s_clip.size());
    // Played through and looped from the same bytes, with nothing more fetched.
    ASSERT_TRUE(waitUntil([&] { return first->position() > 1500; }, std::chrono::seconds(20)));
    first.reset();
    second.reset();
    nextTurn();

    auto again = open(url);
    EXPECT_TRUE(again->source().isLocalFile());
    EXPECT_TRUE(showsFrames(again));
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
    EXPECT_EQ(m_server.bytesSent("/clip.mp4"), s_clip.size());
}

TEST_F(VideoDownloadTest, TwoViewsOpenedWhileTheFileArrivesBothPlay) {
    // About 2.6 s for the whole file: both views open and play from the growing file.
    m_server.serve("/clip.mp4", {.body = s_clip, .contentType = "video/mp4", .paceMs = 30});
    const QString url = m_server.url("/clip.mp4");
    auto first = open(url);
    auto second = open(url);
    EXPECT_FALSE(m_cache->contains(url));
    EXPECT_TRUE(showsFrames(first));
    EXPECT_TRUE(showsFrames(second));
    EXPECT_TRUE(waitUntil([&] { return m_cache->contains(url); }, std::chrono::seconds(20)));
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
}

TEST_F(VideoDownloadTest, PlaysWhileTheFileArrivesAndAPartialFileIsNoEntry) {
    // The transfer hangs after 60% of the file.
    m_server.serve(
        "/clip.mp4",
        {.body = s_clip, .contentType = "video/mp4", .stallAfter = s_clip.size() * 6 / 10});
    const QString url = m_server.url("/clip.mp4");

    auto controller = open(url);
    EXPECT_TRUE(showsFrames(controller));
    EXPECT_FALSE(controller->hasError());
    EXPECT_FALSE(m_cache->contains(url));
    EXPECT_EQ(m_cache->lookup(url), std::nullopt);
    EXPECT_TRUE(filesIn("files").isEmpty());
    EXPECT_EQ(filesIn("tmp").size(), 1);
}

TEST_F(VideoDownloadTest,
       ADownloadCutHalfWayLeavesNoEntryThePlayerGoesOnAndTheNextVisitFetchesAgain) {
    // The first request breaks off half-way; later ones (the player's own, the next visit's
    // download) are whole.
    m_server.serve("/clip.mp4", {.body = s_clip,
                                 .contentType = "video/mp4",
                                 .dropAfter = s_clip.size() / 2,
                                 .faultyRequests = 1});
    const QString url = m_server.url("/clip.mp4");

    auto controller = open(url);
    ASSERT_TRUE(waitUntil([&] { return !m_cache->isDownloading(url); }, std::chrono::seconds(20)));
    EXPECT_FALSE(m_cache->contains(url));
    EXPECT_TRUE(filesIn("files").isEmpty());
    EXPECT_TRUE(filesIn("tmp").isEmpty());
    // The video plays on, now from the network.
    ASSERT_TRUE(waitUntil([&] { return !controller->readsDownload(); }));
    const int shown = controller->framesShown();
    EXPECT_TRUE(showsFrames(controller, shown + 10));
    EXPECT_FALSE(controller->hasError());
    controller.reset();
    nextTurn();

    auto again = open(url);
    EXPECT_TRUE(again->readsDownload());
    EXPECT_TRUE(showsFrames(again));
    EXPECT_TRUE(waitUntil([&] { return m_cache->contains(url); }, std::chrono::seconds(20)));
}

// A cached file that no longer plays (the server's answer was no media) is not the visit's end:
// the entry goes and the video is fetched again at once, played as it arrives.
TEST_F(VideoDownloadTest, ACachedFileThePlayerCannotOpenIsFetchedAgainAndPlays) {
    // The right size (the server sent it so), but no media.
    const QByteArray garbage(s_clip.size(), 'x');
    m_server.serve("/clip.mp4", {garbage, 200, "video/mp4"});
    const QString url = m_server.url("/clip.mp4");
    await(m_cache->download(url));

    m_server.serve("/clip.mp4", {s_clip, 200, "video/mp4"});
    auto controller = await(m_service->getControllerForVideo(url));
    EXPECT_TRUE(controller->source().isLocalFile());
    controller->play();
    await(controller->initialize());
    EXPECT_FALSE(controller->hasError());
    EXPECT_TRUE(showsFrames(controller));
    EXPECT_TRUE(waitUntil([&] { return m_cache->contains(url); }, std::chrono::seconds(20)));
    EXPECT_EQ(kinu::testing::fileBytes(*m_cache->lookup(url)), s_clip);
    EXPECT_EQ(m_server.requests("/clip.mp4"), 2);
}

// A cached file damaged in place, at its own size: caught by the checksum stored with it before
// the player opens it, or, for an entry an earlier version stored without one, by the player
// when it no longer plays. Either way the visit plays the video, fetched again at once, and the
// cache holds the sound file again. Damage that still plays in an entry without a checksum
// cannot be told; that entry keeps playing and now has a checksum for the next checks.
TEST_F(VideoDownloadTest, ACachedFileDamagedInPlaceIsFetchedAgainBeforeItPlays) {
    const auto flipMiddle = [](QByteArray &bytes) {
        for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) {
            bytes[i] = static_cast<char>(~bytes[i]);
        }
    };
    const auto zeroHeader = [](QByteArray &bytes) {
        bytes.replace(0, 4096, QByteArray(4096, '\0'));
    };
    struct Case {
        const char *name;
        std::function<void(QByteArray &)> damage;
        bool withChecksum;
        bool fetchedAgain;
    };
    const Case cases[] = {
        {"64 bytes flipped in the middle", flipMiddle, true, true},
        {"its header zeroed", zeroHeader, true, true},
        {"its header zeroed, stored without a checksum", zeroHeader, false, true},
        {"64 bytes flipped, stored without a checksum", flipMiddle, false, false},
    };
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("/clip-%1.mp4").arg(++row);
        m_server.serve(name, {s_clip, 200, "video/mp4"});
        const QString url = m_server.url(name);
        QTemporaryDir folder;
        const QString indexPath = folder.filePath(QStringLiteral("index.json"));
        openCache(folder.path());
        const QString path = await(m_cache->download(url));
        closeCache();
        if (!c.withChecksum) {
            // The index as the version before checksums wrote it.
            QByteArray index = kinu::testing::fileBytes(indexPath);
            index.replace(QByteArray("\"checksum\":\"xxh3:"), QByteArray("\"old\":\""));
            ASSERT_FALSE(index.contains("checksum"));
            QFile file(indexPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(index);
        }
        QByteArray damaged = s_clip;
        c.damage(damaged);
        {
            // In place: same size, same file.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write(damaged);
        }
        openCache(folder.path());

        auto controller = open(url);
        EXPECT_FALSE(controller->hasError());
        EXPECT_TRUE(showsFrames(controller));
        EXPECT_EQ(controller->readsDownload(), c.fetchedAgain);
        EXPECT_TRUE(waitUntil([&] { return m_cache->contains(url); }, std::chrono::seconds(20)));
        EXPECT_EQ(m_server.requests(name), c.fetchedAgain ? 2 : 1);
        EXPECT_EQ(kinu::testing::fileBytes(path), c.fetchedAgain ? s_clip : damaged);
        controller.reset();
        nextTurn();
        closeCache();
        // The entry has its checksum now, also the one stored without.
        EXPECT_TRUE(kinu::testing::fileBytes(indexPath).contains("\"checksum\":\"xxh3:"));
    }
}

} // namespace

namespace {

// A player's reader is let go on the player's thread; the download's feed it shares goes on the
// download's thread, never on the player's.
TEST(DownloadFeedDevice, AReaderLetGoOnAPlayersThreadLeavesTheFeedToItsOwnThread) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.part"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("part");
    file.close();
    auto feed = std::make_shared<kinu::media::DownloadFeed>(path);
    QThread *deletedOn = nullptr;
    QObject::connect(feed.get(), &QObject::destroyed,
                     [&deletedOn] { deletedOn = QThread::currentThread(); });
    auto *device = new kinu::media::DownloadFeedDevice(feed);
    // The reader holds the last share.
    feed.reset();
    std::unique_ptr<QThread> player(QThread::create([device] { delete device; }));
    device->moveToThread(player.get());
    player->start();
    ASSERT_TRUE(player->wait(5000));
    EXPECT_EQ(deletedOn, nullptr);
    EXPECT_TRUE(waitUntil([&deletedOn] { return deletedOn != nullptr; }));
    EXPECT_EQ(deletedOn, QThread::currentThread());
}

} // namespace
