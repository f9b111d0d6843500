// The video views in a real window of a module: the shared, muted widget (one controller per
// URL, kept while any widget shows it), the player with sound that loops, and the empty state
// of both for what cannot be played; first visit streaming and filling the cache, later visits
// playing the local file.

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "common_widgets/video/cached_video_player_widget_model.h"
#include "tests/test_module.h"

#include "kinu_media/file_cache_provider.h"
#include "kinu_media/video_player_providers.h"
#include "module/kinu_module.h"
#include "services/in_process_host_channel.h"
#include "services/platform.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>

#include <algorithm>
#include <memory>

using kinu::media::VideoController;
using kinu::testing::MediaTestServer;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Depth first, a parent before its children, and the first match wins. It follows the visual tree,
// so it reaches what a Loader has put on show. A null root gives null, which lets callers pass on
// a lookup that failed.
QQuickItem *findItem(QQuickItem *root, const QString &name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Compares the whole text. An item without a `text` property reads as the empty string, so
// searching for an empty text would match the first such item.
QQuickItem *findText(QQuickItem *root, const QString &text) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->property("text").toString() == text) {
        return root;
    }
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findText(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// Whether an item named `name` below `root` is shown.
bool anyVisible(QQuickItem *root, const QString &name) {
    if (root == nullptr) {
        return false;
    }
    // A hidden match does not end the search, unlike in `findItem`: a visible item of the same
    // name further down still counts. isVisible() also takes the ancestors into account, so an
    // item inside a hidden parent is not shown.
    if (root->objectName() == name && root->isVisible()) {
        return true;
    }
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem *child) { return anyVisible(child, name); });
}

// Wide margins, because lossy encoding and colour conversion shift the values: (230, 20, 20)
// passes, (190, 0, 0) does not.
bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// Each test gets its own module, window, server and cache folder; only the encoded clip is shared
// by the suite. `show` puts QML into the window, and the tests then poll the items and controllers
// it leads to. The view is declared after the module, so it is destroyed before it.
class VideoViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_clips = new QTemporaryDir();
        s_red = kinu::testing::fileBytes(
            kinu::testing::makeVideoClip(QDir(s_clips->path()), "red.mp4", 1.0));
    }
    static void TearDownTestSuite() { delete s_clips; }

    VideoViewsTest()
        : m_channel(QStringLiteral("test")) {
        kinu::media::FileCacheSettings settings;
        // A new folder for each test, so that a first visit finds nothing an earlier test has
        // stored.
        settings.folder = m_cacheFolder.path();
        m_module = std::make_unique<kinu::KinuModule>(
            &m_channel, &m_platform,
            std::vector<kinu::state::Override>{
                kinu::state::overrideWithValue(kinu::fileCacheSettingsProvider, settings)});
        // The same engine that `show` compiles its QML with, so it has to be attached before the
        // first call of `show`.
        m_module->attach(m_view.engine());
        m_view.resize(390, 844);
        m_view.show();
        m_server.serve("/red.mp4", {s_red, 200, "video/mp4"});
        // This request succeeds with a video's content type and only the bytes are unplayable.
        // /missing.mp4 is given no answer here, so the two fail at different stages.
        m_server.serve("/broken.mp4", {QByteArray(5000, 'x'), 200, "video/mp4"});
    }
    ~VideoViewsTest() override {
        // The items go while the window, its engine and the module are still there; the turn lets
        // deferred deletions run before those members are destroyed too.
        delete m_root;
        kinu::testing::nextTurn();
    }

    // Shows `qml` (a QtQuick item using Kinu.Components) in the window.
    QQuickItem *show(const QString &qml) {
        QQmlComponent component(m_view.engine());
        component.setData(("import QtQuick\nimport Kinu.Components\n" + qml).toUtf8(), QUrl());
        // Null both when the QML does not compile and when its root is no item. The expectation
        // below only records that, so callers check the result before they use it.
        m_root = qobject_cast<QQuickItem *>(component.create());
        EXPECT_NE(m_root, nullptr) << component.errorString().toStdString();
        if (m_root != nullptr) {
            // This sets the visual parent, which puts the item into the window's scene, but not
            // its owner. The test deletes `m_root` itself, and has to do so before it calls `show`
            // again, since the pointer is overwritten.
            m_root->setParentItem(m_view.contentItem());
        }
        return m_root;
    }
    kinu::state::Container &container() { return m_module->container(); }
    std::shared_ptr<kinu::media::FileCache> cache() {
        return container().read(kinu::fileCacheProvider);
    }
    // The model is a QObject child of the widget and not an item, hence findChild. Null as long as
    // the widget, its model or the controller is not there, so tests can poll it while a Loader is
    // still at work.
    VideoController *widgetController(const QString &widgetName) {
        QQuickItem *widget = findItem(m_root, widgetName);
        auto *model =
            widget != nullptr ? widget->findChild<kinu::CachedVideoPlayerWidgetModel *>() : nullptr;
        return model != nullptr ? model->controller() : nullptr;
    }
    // Draws and grabs the whole window for one pixel, the one at the item's centre: for an item
    // 390 by 220 at the top left that is (195, 110).
    QRgb pixelAt(QQuickItem *item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return m_view.grabWindow().pixel(centre.toPoint());
    }

    static QTemporaryDir *s_clips;
    static QByteArray s_red;
    QTemporaryDir m_cacheFolder;
    MediaTestServer m_server;
    kinu::InProcessHostChannel m_channel;
    kinu::testing::NoPlatform m_platform;
    std::unique_ptr<kinu::KinuModule> m_module;
    QQuickView m_view;
    QQuickItem *m_root = nullptr;
};

QTemporaryDir *VideoViewsTest::s_clips = nullptr;
QByteArray VideoViewsTest::s_red;

// Follows one controller through its life: shared by two widgets, kept when the second goes,
// released when the first goes too, and then replaced by a new one that reads the file cached in
// the meantime.
TEST_F(VideoViewsTest, TwoWidgetsOfOneUrlShareOneMutedLoopingControllerThatOutlivesEither) {
    const QString url = m_server.url("/red.mp4");
    QQuickItem *root = show(QStringLiteral(R"(
        Column {
            width: 390
            property bool showFirst: true
            property bool showSecond: true
            Loader {
                active: parent.showFirst
                width: 390
                sourceComponent: CachedVideoPlayerWidget { objectName: "first"; width: 390; url: "%1" }
            }
            Loader {
                active: parent.showSecond
                width: 390
                sourceComponent: CachedVideoPlayerWidget { objectName: "second"; width: 390; url: "%1" }
            }
        })")
                                .arg(url));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        return widgetController("first") != nullptr && widgetController("second") != nullptr;
    }));
    // Watches without owning, so that the test itself does not keep the controller alive and can
    // see it go.
    QPointer<VideoController> shared = widgetController("first");
    EXPECT_EQ(widgetController("second"), shared.data());
    ASSERT_TRUE(waitUntil([&] { return shared->isInitialized(); }));
    EXPECT_EQ(shared->volume(), 0.0);
    EXPECT_TRUE(shared->isLooping());
    EXPECT_TRUE(shared->playRequested());
    // A first visit streams the URL and fills the cache meanwhile.
    EXPECT_FALSE(shared->source().isLocalFile());
    // The last part of the test relies on this: the later widget plays a local file only because
    // the copy was complete before it was made.
    ASSERT_TRUE(waitUntil([&] { return cache()->contains(url); }));

    // Both show the picture, 375 high.
    QQuickItem *first = findItem(root, "first");
    QQuickItem *second = findItem(root, "second");
    EXPECT_EQ(first->height(), 375);
    // At 375 each the two fit into the window's 844: their centres lie at about 188 and 563 from
    // the top. The pictures are waited for, since an initialised controller need not have drawn
    // yet.
    ASSERT_TRUE(waitUntil([&] { return isRed(pixelAt(first)) && isRed(pixelAt(second)); }));

    root->setProperty("showSecond", false);
    // Two turns, so that a wrong release after the second widget's removal has time to happen
    // before the pointer is checked.
    kinu::testing::nextTurn();
    kinu::testing::nextTurn();
    ASSERT_FALSE(shared.isNull());
    EXPECT_TRUE(shared->playRequested());
    const int frames = shared->framesShown();
    // `playRequested` tells only what was asked for; more than five further frames show that the
    // video really goes on.
    ASSERT_TRUE(waitUntil([&] { return shared->framesShown() > frames + 5; }));
    EXPECT_TRUE(isRed(pixelAt(first)));

    // The last widget gone: the controller is released. A later widget gets a new one, which
    // plays the cached file.
    root->setProperty("showFirst", false);
    ASSERT_TRUE(waitUntil([&] { return shared.isNull(); }));
    // Counted after the old controller is gone, so an unchanged count at the end means that the
    // new one asked the server for nothing.
    const int requests = m_server.requests("/red.mp4");
    root->setProperty("showFirst", true);
    ASSERT_TRUE(waitUntil([&] {
        return widgetController("first") != nullptr && widgetController("first")->isInitialized();
    }));
    EXPECT_TRUE(widgetController("first")->source().isLocalFile());
    EXPECT_EQ(m_server.requests("/red.mp4"), requests);
}

// Both views: the shared widget, and the player with sound of the dialogs.
TEST_F(VideoViewsTest, WhatCannotBePlayedShowsTheEmptyVideo) {
    struct Row {
        QString view; // with %1 for the URL
        QString url;
        const char *loading; // the placeholder, hidden once the video failed
        const char *video;
    };
    const QString widget = QStringLiteral(R"(CachedVideoPlayerWidget { width: 390; url: "%1" })");
    const QString player =
        QStringLiteral(R"(CachedVideoPlayer { width: 390; height: 220; url: "%1" })");
    const Row rows[] = {
        {widget, m_server.url("/missing.mp4"), "cachedVideoPlayerWidgetLoading",
         "cachedVideoPlayerWidgetVideo"},
        {widget, m_server.url("/broken.mp4"), "cachedVideoPlayerWidgetLoading",
         "cachedVideoPlayerWidgetVideo"},
        {widget, QStringLiteral("not a url"), "cachedVideoPlayerWidgetLoading",
         "cachedVideoPlayerWidgetVideo"},
        {player, m_server.url("/missing.mp4"), "videoLoading", "kinuVideoPlayerVideo"},
        {player, m_server.url("/broken.mp4"), "videoLoading", "kinuVideoPlayerVideo"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE((row.view.arg(row.url)).toStdString());
        // `show` overwrites the pointer, so the previous row's item is deleted here. On the first
        // pass it is null and nothing happens.
        delete m_root;
        QQuickItem *root = show(row.view.arg(row.url));
        ASSERT_NE(root, nullptr);
        // Both conditions are needed: the text may already exist as a hidden item while the video
        // is still loading.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *text = findText(root, QStringLiteral("No video found for this exercise"));
            return text != nullptr && text->isVisible();
        }));
        // Also false when no item has that name, so this checks that nothing of the kind is shown,
        // not that the item exists.
        EXPECT_FALSE(anyVisible(root, QString::fromLatin1(row.loading)));
        EXPECT_FALSE(anyVisible(root, QString::fromLatin1(row.video)));
    }
    // What the service said for the text that is no URL.
    try {
        kinu::testing::await(container()
                                 .read(kinu::videoPlayerRepositoryProvider)
                                 ->getControllerForVideo(QStringLiteral("not a url")));
        // Reached only if the call did not throw; `await` is expected to pass the task's exception
        // on to the handler below.
        ADD_FAILURE() << "a controller was made";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Failed to load video");
    }
}

TEST_F(VideoViewsTest, CachedVideoPlayerPlaysWithSoundAndLoopsThenFromTheCache) {
    const QString url = m_server.url("/red.mp4");
    const QString player = QStringLiteral(
        R"(CachedVideoPlayer { objectName: "player"; width: 390; height: 220; url: "%1" })");
    QQuickItem *root = show(player.arg(url));
    ASSERT_NE(root, nullptr);
    // A plain pointer, looked up anew on every poll. Once the item is deleted further down it must
    // not be used until the second wait has set it again.
    VideoController *controller = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *video = findItem(root, "cachedVideoPlayerPlayer");
        controller =
            video != nullptr ? video->property("controller").value<VideoController *>() : nullptr;
        return controller != nullptr && controller->isInitialized();
    }));
    EXPECT_FALSE(controller->source().isLocalFile());
    EXPECT_EQ(controller->volume(), 1.0);
    EXPECT_TRUE(controller->hasSound());
    EXPECT_FALSE(findItem(root, "videoLoading")->isVisible());
    // Three rounds show that it keeps starting over, not just that it reached the end once; that
    // takes longer than a usual wait, hence the limit of its own.
    ASSERT_TRUE(waitUntil([&] { return controller->loopCount() >= 3; }, 20s));
    EXPECT_TRUE(isRed(pixelAt(findItem(root, "kinuVideoPlayerVideo"))));
    ASSERT_TRUE(waitUntil([&] { return cache()->contains(url); }));

    // Leaving and coming back: the player now plays the local file.
    delete m_root;
    // Cleared because the fixture's destructor deletes whatever is held here.
    m_root = nullptr;
    kinu::testing::nextTurn();
    root = show(player.arg(url));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *video = findItem(root, "cachedVideoPlayerPlayer");
        controller =
            video != nullptr ? video->property("controller").value<VideoController *>() : nullptr;
        return controller != nullptr && controller->isInitialized();
    }));
    EXPECT_TRUE(controller->source().isLocalFile());
    // The lookup is dereferenced without a check, which holds because the test has already waited
    // for the cache to contain the URL.
    EXPECT_EQ(controller->source().toLocalFile(), *cache()->lookup(url));
}

// The QML handlers append each signal's name to `taps`, so one list shows which signals came, how
// often and in which order.
TEST_F(VideoViewsTest, ControlsReportTheirTaps) {
    QQuickItem *root = show(QStringLiteral(R"(
        VideoPlayerControls {
            width: 390
            property var taps: []
            acceptsPreviousDoubleTap: true
            onPrevious: taps = taps.concat(["previous"])
            onPreviousDoubleTap: taps = taps.concat(["previousDoubleTap"])
            onPlayPause: { taps = taps.concat(["playPause"]); isPlaying = !isPlaying }
            onNext: taps = taps.concat(["next"])
        })"));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_view.isExposed(); }));
    EXPECT_EQ(root->height(), 125 + 32);
    // Mouse events as the window system delivers a click (and a double click: press, release,
    // press, double click, release).
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        // The left button is the one that changes in every event, while `buttons` is what is held
        // afterwards: left on a press, none on a release.
        QMouseEvent event(type, at, at, m_view.mapToGlobal(at), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(&m_view, &event);
    };
    // With `twice`, a full click comes first and then the second press, the double click event and
    // its release, all at the same point, so that they count as one double click.
    auto click = [&](const char *name, bool twice = false) {
        QQuickItem *button = findItem(root, QString::fromLatin1(name));
        const QPointF centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
            send(QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, centre, Qt::NoButton);
        }
    };
    auto taps = [&] {
        return root->property("taps").toStringList();
    };
    click("videoControlsPlayPause");
    // Read without waiting: play/pause has to be reported while its events are being delivered.
    EXPECT_TRUE(root->property("isPlaying").toBool());
    click("videoControlsNext");
    click("videoControlsPrevious");
    // The single tap on previous must have been reported before the double click is sent, or the
    // next press could be paired with it.
    ASSERT_TRUE(waitUntil([&] { return taps().size() == 3; }));
    click("videoControlsPrevious", true);
    // The condition is never true, so this just runs the event loop for 500 ms. A stray single
    // "previous" from the double click would arrive in that time and make the list below too long.
    waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(taps(), (QStringList{"playPause", "next", "previous", "previousDoubleTap"}));
}

} // namespace
