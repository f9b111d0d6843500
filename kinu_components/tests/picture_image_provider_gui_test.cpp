// image://picture/ draws an asset exactly as an Image with the asset's file source draws it (same
// size, same pixels) for the sizes the pages ask for, with or without a decode started ahead.

#include "common_widgets/kinu_images.h"
#include "common_widgets/picture_image_provider.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <memory>

using kinu::PictureImageProvider;
using kinu::testing::waitUntil;

namespace {

struct Case {
    const char *asset;
    QSize sourceSize; // invalid sides are left unset
    const char *fillMode;
};

// The directory's thumbnails and logos as they are asked for, and the other ways a size is
// given: one side, a side longer than the picture's own, none.
const Case kCases[] = {
    {"assets/assessments_thumbnail.png", {400, 400}, "PreserveAspectCrop"},
    {"assets/prescriptions_thumbnail.png", {400, 400}, "PreserveAspectCrop"},
    {"assets/kinu_logo_small.png", {}, "PreserveAspectFit"},
    {"assets/kinu_logo_white.svg", {-1, 32}, "PreserveAspectFit"},
    {"assets/assessments_thumbnail.png", {250, -1}, "Stretch"},
    {"assets/assessments_thumbnail.png", {900, 900}, "Stretch"},
    {"assets/kinu_logo_white.svg", {120, -1}, "Stretch"},
    {"assets/kinu_logo_white.svg", {}, "Stretch"},
};

QString sizeLines(QSize size) {
    QString lines;
    if (size.width() > 0) {
        lines += QStringLiteral("sourceSize.width: %1\n").arg(size.width());
    }
    if (size.height() > 0) {
        lines += QStringLiteral("sourceSize.height: %1\n").arg(size.height());
    }
    return lines;
}

// A window with the asset twice side by side, each drawn at the size it was decoded to (up to
// 600 square, the largest asset): from its file on the left, through the provider on the right.
struct SideBySide {
    explicit SideBySide(const Case &c) {
        kinu::installCommonWidgets(&engine);
        const QString image =
            QStringLiteral("Image { objectName: \"%1\"; source: \"%2\"; fillMode: Image.%3\n"
                           "  width: implicitWidth; height: implicitHeight; smooth: false\n%4}\n");
        const QString extra = sizeLines(c.sourceSize);
        const QString qml =
            QStringLiteral("import QtQuick\nWindow { width: 1240; height: 640; visible: true\n"
                           "color: \"#123456\"\nRow {\n") +
            image.arg(QStringLiteral("file"), QStringLiteral("qrc:/") + c.asset,
                      QLatin1String(c.fillMode), extra) +
            image.arg(QStringLiteral("picture"), QStringLiteral("image://picture/") + c.asset,
                      QLatin1String(c.fillMode), extra) +
            QStringLiteral("}\n}\n");
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl());
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
    }
    QQuickItem *item(const char *name) const {
        return window->findChild<QQuickItem *>(QLatin1String(name));
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

void expectSameDrawing(const Case &c) {
    SCOPED_TRACE(std::string(c.asset) + " " + std::to_string(c.sourceSize.width()) + "x" +
                 std::to_string(c.sourceSize.height()));
    SideBySide view(c);
    ASSERT_TRUE(view.window);
    QQuickItem *file = view.item("file");
    QQuickItem *picture = view.item("picture");
    ASSERT_TRUE(file && picture);
    ASSERT_EQ(file->property("status").toInt(), 1);
    ASSERT_EQ(picture->property("status").toInt(), 1);
    EXPECT_EQ(picture->implicitWidth(), file->implicitWidth());
    EXPECT_EQ(picture->implicitHeight(), file->implicitHeight());
    EXPECT_GT(file->implicitWidth(), 0);

    ASSERT_TRUE(waitUntil([&] { return view.window->isExposed(); }));
    const QImage frame = view.window->grabWindow();
    const QSize drawn(int(file->implicitWidth()), int(file->implicitHeight()));
    const QImage left = frame.copy(QRect(QPoint(0, 0), drawn));
    const QImage right = frame.copy(QRect(QPoint(drawn.width(), 0), drawn));
    EXPECT_EQ(left, right);
}

TEST(PictureImageProvider, DrawsAsTheFileSourceAtEverySize) {
    for (const Case &c : kCases) {
        expectSameDrawing(c);
    }
}

TEST(PictureImageProvider, PreloadedPicturesAreTheOnesDecodedWhenAsked) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.asset);
        PictureImageProvider provider;
        QSize asked;
        const QImage direct = PictureImageProvider::decode(c.asset, c.sourceSize, &asked);
        ASSERT_FALSE(direct.isNull());
        provider.preload(c.asset, c.sourceSize);
        QSize own;
        EXPECT_EQ(provider.requestImage(c.asset, &own, c.sourceSize), direct);
        EXPECT_EQ(own, asked);
        // Taken once: a second request decodes again, with the same result.
        EXPECT_EQ(provider.requestImage(c.asset, &own, c.sourceSize), direct);
    }
    // A preload at another size than the one asked for is not handed out.
    PictureImageProvider provider;
    provider.preload(QStringLiteral("assets/assessments_thumbnail.png"), QSize(400, 400));
    EXPECT_EQ(provider
                  .requestImage(QStringLiteral("assets/assessments_thumbnail.png"), nullptr,
                                QSize(200, 200))
                  .size(),
              QSize(200, 200));
}

TEST(PictureImageProvider, AMissingAssetIsNoPicture) {
    PictureImageProvider provider;
    EXPECT_TRUE(
        provider.requestImage(QStringLiteral("assets/no_such_picture.png"), nullptr, {}).isNull());
    EXPECT_TRUE(PictureImageProvider::decode(QStringLiteral("assets"), {}, nullptr).isNull());
}

} // namespace
