// Network images of the module's QML come through the file cache: fetched once, then read from
// the local file, also by another engine; a cached file damaged in place is fetched again; a
// failed fetch is the Image's error state.

#include "tests/media_test_server.h"

#include "kinu_media/cached_network_access_manager_factory.h"
#include "kinu_media/file_cache.h"

#include "await_task.h"
#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkAccessManager>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <memory>

using kinu::media::CachedNetworkAccessManagerFactory;
using kinu::media::FileCache;
using kinu::testing::waitUntil;

namespace {

// The buffer writes straight into `bytes` and must be open before the image is saved to it.
QByteArray pngOf(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An Image item loading `url` in its own engine whose network goes through `factory`.
struct ImageView {
    ImageView(CachedNetworkAccessManagerFactory *factory, const QString &url) {
        // Must come before the component is created, because the engine takes its network manager
        // from the factory when loading starts.
        engine.setNetworkAccessManagerFactory(factory);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nImage { asynchronous: true; source: \"%1\" }")
                .arg(url)
                .toUtf8(),
            QUrl());
        item.reset(qobject_cast<QQuickItem *>(component.create()));
    }
    // Read by property name, as Image has no public C++ class. The item must exist, so the QML
    // above has to compile.
    int status() const { return item->property("status").toInt(); }

    // Declared before the item so that the item is destroyed first, while its engine is still
    // alive.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> item;
};

// The values of Image.Ready and Image.Error in QML.
constexpr int kReady = 1;
constexpr int kError = 3;

TEST(CachedNetworkImages, AreFetchedOnceThenReadFromTheCache) {
    kinu::testing::MediaTestServer server;
    server.serve("/pic.png", {pngOf(40, 30, Qt::green), 200, "image/png", 150});
    server.serve("/text.png", {"not a picture", 200, "image/png"});
    QTemporaryDir folder;
    QNetworkAccessManager network;
    FileCache cache({.folder = folder.path()}, &network);
    CachedNetworkAccessManagerFactory factory(&cache);
    const QString url = server.url("/pic.png");

    // Two images of one address at once: one fetch.
    ImageView first(&factory, url);
    ImageView second(&factory, url);
    ASSERT_TRUE(waitUntil([&] { return first.status() == kReady && second.status() == kReady; }));
    EXPECT_EQ(first.item->implicitWidth(), 40);
    EXPECT_EQ(first.item->implicitHeight(), 30);
    EXPECT_TRUE(cache.contains(url));
    EXPECT_EQ(server.requests("/pic.png"), 1);

    ImageView later(&factory, url);
    ASSERT_TRUE(waitUntil([&] { return later.status() == kReady; }));
    EXPECT_EQ(server.requests("/pic.png"), 1);

    // Damaged in place, at its own size: its checksum tells, and the picture is fetched again.
    server.serve("/damaged.png", {pngOf(20, 10, Qt::blue), 200, "image/png"});
    const QString damaged = server.url("/damaged.png");
    {
        QFile file(kinu::testing::await(cache.download(damaged)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(8, '\0'));
    }
    ImageView again(&factory, damaged);
    ASSERT_TRUE(waitUntil([&] { return again.status() == kReady; }));
    EXPECT_EQ(again.item->implicitWidth(), 20);
    EXPECT_EQ(server.requests("/damaged.png"), 2);

    struct Case {
        const char *path;
        bool cached;
    } failures[] = {{"/missing.png", false}, {"/text.png", true}};
    for (const Case &c : failures) {
        SCOPED_TRACE(c.path);
        ImageView failing(&factory, server.url(c.path));
        ASSERT_TRUE(waitUntil([&] { return failing.status() == kError; }));
        EXPECT_EQ(cache.contains(server.url(c.path)), c.cached);
    }
}

} // namespace
