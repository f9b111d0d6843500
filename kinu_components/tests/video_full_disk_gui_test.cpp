// The file cache on a full disk: its folder is on a file system with room for little more than
// its index (on_small_disk.sh gives the test one of its own; ctest runs it so). A clip that
// cannot be stored is kept in memory for the run: a looping video and the next visit read it
// from there, and it is fetched once. A clip too large for that plays from the network. The log
// says that there is no space left, and where.

#include "message_log.h"
#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "kinu_media/cached_video_player_service.h"
#include "kinu_media/file_cache.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>

using kinu::media::CachedVideoPlayerService;
using kinu::media::FileCache;
using kinu::media::VideoController;
using kinu::testing::await;
using kinu::testing::MediaTestServer;
using kinu::testing::MessageLog;
using kinu::testing::waitUntil;

namespace {

class FullDiskTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_clipFolder = std::make_unique<QTemporaryDir>();
        // About 500 KB, far more than the small disk has room for.
        s_clip = kinu::testing::fileBytes(kinu::testing::makeVideoClip(
            QDir(s_clipFolder->path()), "clip.mp4", 1.0, QStringLiteral("green"),
            QStringLiteral("320x180"), QStringLiteral("4M")));
    }
    static void TearDownTestSuite() { s_clipFolder.reset(); }

    void SetUp() override {
        const QString disk = qEnvironmentVariable("KINU_SMALL_DISK");
        ASSERT_FALSE(disk.isEmpty()) << "run through ctest, which gives the test a small disk";
        m_folder = std::make_unique<QTemporaryDir>(disk + QStringLiteral("/cache-XXXXXX"));
        ASSERT_TRUE(m_folder->isValid());
        m_server.serve("/clip.mp4", {s_clip, 200, "video/mp4"});
    }

    void openCache(qint64 maxMemoryBytes) {
        m_cache = std::make_shared<FileCache>(
            kinu::media::FileCacheSettings{.folder = m_folder->path(),
                                           .maxMemoryBytes = maxMemoryBytes},
            &m_network);
        kinu::media::VideoPlayerOptions options;
        options.withSound = false;
        m_service = std::make_unique<CachedVideoPlayerService>(m_cache, options);
    }
    // A view's looping controller for `url`, asked to play and initialised.
    std::shared_ptr<VideoController> open(const QString &url) {
        auto controller = await(m_service->getControllerForVideo(url));
        controller->setLooping(true);
        controller->play();
        await(controller->initialize());
        return controller;
    }
    QStringList filesIn(const char *folder) const {
        return QDir(m_folder->filePath(QLatin1String(folder))).entryList(QDir::Files);
    }
    // Whether a warning said that the disk is full, naming the cache's folder.
    bool toldNoSpaceLeft() const {
        const QString folder = m_folder->filePath(QStringLiteral("tmp"));
        for (const QString &text : MessageLog::ofType(QtWarningMsg)) {
            if (text.contains(QLatin1String("no space left")) && text.contains(folder)) {
                return true;
            }
        }
        return false;
    }

    static inline std::unique_ptr<QTemporaryDir> s_clipFolder;
    static inline QByteArray s_clip;
    MessageLog m_log;
    std::unique_ptr<QTemporaryDir> m_folder;
    QNetworkAccessManager m_network;
    MediaTestServer m_server;
    std::shared_ptr<FileCache> m_cache;
    std::unique_ptr<CachedVideoPlayerService> m_service;
};

TEST_F(FullDiskTest, AClipThatCannotBeStoredIsFetchedOnceForTheRunAndLoopsFromMemory) {
    openCache(64LL * 1024 * 1024);
    const QString url = m_server.url("/clip.mp4");

    auto controller = open(url);
    EXPECT_TRUE(waitUntil([&] { return controller->loopCount() >= 3; }, std::chrono::seconds(30)))
        << "looped " << controller->loopCount() << " times";
    EXPECT_FALSE(controller->hasError());
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
    EXPECT_EQ(m_server.bytesSent("/clip.mp4"), s_clip.size());
    EXPECT_TRUE(toldNoSpaceLeft()) << MessageLog::ofType(QtWarningMsg).join('\n').toStdString();
    // Not stored, and the room its part took is given back.
    EXPECT_TRUE(m_cache->keepsInMemory(url));
    EXPECT_FALSE(m_cache->contains(url));
    EXPECT_TRUE(filesIn("files").isEmpty());
    EXPECT_TRUE(filesIn("tmp").isEmpty());
    controller.reset();
    kinu::testing::nextTurn();

    auto again = open(url);
    EXPECT_TRUE(waitUntil([&] { return again->framesShown() > 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
}

TEST_F(FullDiskTest, AClipTooLargeToKeepInMemoryPlaysFromTheNetwork) {
    openCache(64 * 1024);
    const QString url = m_server.url("/clip.mp4");

    auto controller = open(url);
    EXPECT_TRUE(waitUntil([&] { return !controller->readsDownload(); }));
    EXPECT_TRUE(
        waitUntil([&] { return controller->framesShown() > 10; }, std::chrono::seconds(20)));
    EXPECT_FALSE(controller->hasError());
    EXPECT_TRUE(toldNoSpaceLeft()) << MessageLog::ofType(QtWarningMsg).join('\n').toStdString();
    EXPECT_FALSE(m_cache->keepsInMemory(url));
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

} // namespace
