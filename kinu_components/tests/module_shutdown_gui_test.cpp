// When the module goes, the media work still under way ends before its destructor returns: a
// download in flight fails its waiter, and a video being opened from that download, which its
// page has just let go of, fails its waiter and is deleted. Nothing is left for a later turn,
// which may never come (the process may end first).

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "tests/test_module.h"

#include "kinu_media/cached_video_player_service.h"
#include "kinu_media/file_cache_provider.h"
#include "kinu_media/video_controller.h"
#include "module/kinu_module.h"
#include "services/in_process_host_channel.h"
#include "services/platform.h"

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <string>

namespace {

// What became of a wait: empty while it waits, then "done" or the failure's message.
using Outcome = std::shared_ptr<std::string>;

QCoro::Task<> awaitDownload(QPointer<kinu::media::FileCache> cache, QString url, Outcome outcome) {
    try {
        co_await cache->download(url);
        *outcome = "done";
    } catch (const std::exception &error) {
        *outcome = error.what();
    }
}

// As a page does: the wait holds no reference to the controller.
QCoro::Task<> awaitVideo(QPointer<kinu::media::VideoController> controller, Outcome outcome) {
    try {
        co_await controller->initialize();
        *outcome = "done";
    } catch (const std::exception &error) {
        *outcome = error.what();
    }
}

TEST(ModuleShutdown, EndsItsDownloadsAndTheVideosBeingOpenedBeforeItReturns) {
    QTemporaryDir folder;
    kinu::testing::MediaTestServer server;
    const QString clip = kinu::testing::makeVideoClip(QDir(folder.path()), "clip.mp4", 1.0);
    // A transfer that hangs after a few bytes: the download stays in flight and the video's
    // index never arrives.
    server.serve(
        "/clip.mp4",
        {.body = kinu::testing::fileBytes(clip), .contentType = "video/mp4", .stallAfter = 64});
    const QString url = server.url("/clip.mp4");

    kinu::media::FileCacheSettings settings;
    settings.folder = folder.filePath("cache");
    kinu::InProcessHostChannel channel(QStringLiteral("test"));
    kinu::testing::NoPlatform platform;
    auto module = std::make_unique<kinu::KinuModule>(
        &channel, &platform,
        std::vector<kinu::state::Override>{
            kinu::state::overrideWithValue(kinu::fileCacheSettingsProvider, settings)});
    kinu::media::FileCache *cache = module->container().read(kinu::fileCacheProvider).get();

    auto downloaded = std::make_shared<std::string>();
    QCoro::Task<> download = awaitDownload(cache, url, downloaded);
    kinu::media::VideoPlayerOptions options;
    options.withSound = false;
    std::shared_ptr<kinu::media::VideoController> video =
        kinu::media::videoControllerFor(cache, url, std::nullopt, options);
    ASSERT_TRUE(video->readsDownload());
    auto opened = std::make_shared<std::string>();
    QCoro::Task<> open = awaitVideo(video.get(), opened);
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return server.bytesSent("/clip.mp4") >= 64; }));
    kinu::testing::nextTurn();
    ASSERT_TRUE(downloaded->empty());
    ASSERT_TRUE(opened->empty());

    // The page lets go of its video, and the module goes at once.
    const QPointer<kinu::media::VideoController> released = video.get();
    video.reset();
    module.reset();

    EXPECT_NE(downloaded->find("download failed"), std::string::npos) << *downloaded;
    EXPECT_EQ(*opened, "the video controller was released");
    EXPECT_TRUE(released.isNull());
    EXPECT_TRUE(download.isReady());
    EXPECT_TRUE(open.isReady());
}

} // namespace
