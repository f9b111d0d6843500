// The media providers on a container of their own: the cached file of a URL (none on a first
// visit, which starts the copy; the file once the member is made again), and the shared
// controller family (one per URL, released with its last listener, an error when it fails).

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "kinu_media/file_cache_provider.h"
#include "kinu_media/video_player_providers.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>
#include <optional>

namespace ks = kinu::state;
using kinu::media::VideoController;
using kinu::testing::nextTurn;
using kinu::testing::waitUntil;

namespace {

// The container is built in the constructor body from the folder and the network manager. It is
// declared last so that it is destroyed first, while the manager that its override points at, the
// server and the folder still exist.
class VideoProvidersTest : public ::testing::Test {
protected:
    VideoProvidersTest() {
        kinu::media::FileCacheSettings settings;
        settings.folder = m_folder.path();
        m_container = std::make_unique<ks::Container>(std::vector<ks::Override>{
            ks::overrideWithValue(kinu::fileCacheSettingsProvider, settings),
            ks::overrideWithValue(kinu::networkAccessManagerProvider, &m_network)});
        const QString clip = kinu::testing::makeVideoClip(QDir(m_folder.path()), "clip.mp4", 1.0);
        m_server.serve("/clip.mp4", {kinu::testing::fileBytes(clip), 200, "video/mp4", 200});
    }

    QTemporaryDir m_folder;
    QNetworkAccessManager m_network;
    kinu::testing::MediaTestServer m_server;
    std::unique_ptr<ks::Container> m_container;
};

// Two visits to one URL, told apart by who is listening. The first listener gets no file and the
// copy starts; that answer stays even once the cache holds the clip. Only after the listener is
// cancelled and the member is gone does a second listener get the path.
TEST_F(VideoProvidersTest, CachedFileIsNoneOnAFirstVisitAndTheFileOnceMadeAgain) {
    const QString url = m_server.url("/clip.mp4");
    using Value = ks::AsyncValue<std::optional<QString>>;
    std::optional<Value> seen;
    // Both visits record into the same `seen`, which is reset between them; otherwise the second
    // wait would be met at once by the first visit's value.
    auto listen = [&] {
        return m_container->listen(
            kinu::cachedFileProvider(url), [&](const Value *, const Value &v) { seen = v; }, true);
    };
    ks::Subscription first = listen();
    ASSERT_TRUE(waitUntil([&] { return seen && seen->hasValue(); }));
    EXPECT_EQ(seen->value(), std::nullopt);
    const auto cache = m_container->read(kinu::fileCacheProvider);
    // The answer did not wait for the copy: the member already has its value while the download
    // still runs.
    EXPECT_TRUE(cache->isDownloading(url));
    ASSERT_TRUE(waitUntil([&] { return cache->contains(url); }));
    // Still watched: the member keeps its first answer.
    EXPECT_EQ(m_container->read(kinu::cachedFileProvider(url)).value(), std::nullopt);

    first.cancel();
    // The member is expected to be gone one turn of the event loop after its last listener, so the
    // turn has to come before the check.
    nextTurn();
    EXPECT_FALSE(m_container->exists(kinu::cachedFileProvider(url)));
    seen.reset();
    ks::Subscription second = listen();
    ASSERT_TRUE(waitUntil([&] { return seen && seen->hasValue(); }));
    EXPECT_EQ(seen->value(), cache->lookup(url));
    // The count covers both visits, so the second was answered from the stored file without asking
    // the server again.
    EXPECT_EQ(m_server.requests("/clip.mp4"), 1);
}

TEST_F(VideoProvidersTest, OneControllerPerUrlReleasedWithItsLastListenerAndErrorsAsValues) {
    using Value = ks::AsyncValue<std::shared_ptr<VideoController>>;
    // The listeners only hold the member; the test polls its value through `value` below.
    auto ignore = [](const Value *, const Value &) {
    };
    const QString url = m_server.url("/clip.mp4");
    ks::Subscription a = m_container->listen(kinu::videoPlayerNotifierProvider(url), ignore);
    ks::Subscription b = m_container->listen(kinu::videoPlayerNotifierProvider(url), ignore);
    auto value = [&](const QString &u) {
        return m_container->read(kinu::videoPlayerNotifierProvider(u));
    };
    ASSERT_TRUE(waitUntil([&] { return value(url).hasValue(); }));
    // The shared pointer that was read is dropped at the end of this statement. The QPointer owns
    // nothing, so it turns null once the other owners let the controller go.
    QPointer<VideoController> controller = value(url).value().get();
    EXPECT_TRUE(controller->isInitialized());
    EXPECT_TRUE(controller->playRequested());
    EXPECT_TRUE(controller->isLooping());
    EXPECT_EQ(controller->volume(), 0.0);

    a.cancel();
    // Gives a release that came too early, with `b` still listening, a turn in which to show
    // itself.
    nextTurn();
    EXPECT_FALSE(controller.isNull());
    b.cancel();
    ASSERT_TRUE(waitUntil([&] { return controller.isNull(); }));

    struct Case {
        QString url;
        const char *message;
    } failures[] = {
        {QStringLiteral("::not a url"), "Failed to load video"},
        {m_server.url("/missing.mp4"), "the video could not be opened"},
    };
    for (const Case &c : failures) {
        SCOPED_TRACE(c.url.toStdString());
        ks::Subscription s = m_container->listen(kinu::videoPlayerNotifierProvider(c.url), ignore);
        ASSERT_TRUE(waitUntil([&] { return value(c.url).hasError(); }));
        try {
            // The error is kept as an exception pointer, so it has to be thrown again before its
            // text can be read.
            std::rethrow_exception(value(c.url).error());
        } catch (const std::exception &error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
