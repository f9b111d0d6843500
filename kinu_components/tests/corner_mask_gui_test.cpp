// CornerMask rounds every corner of what it covers, in its colour, and leaves the rest alone.

#include "common_widgets/kinu_images.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <memory>

using kinu::testing::waitUntil;

namespace {

// A red square of 100 with a white mask of `radius` over it, on a blue window.
QImage maskedSquare(int radius) {
    QQmlEngine engine;
    kinu::installCommonWidgets(&engine);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Kinu.Components\n"
                                     "Window { width: 120; height: 120; visible: true; color: "
                                     "\"blue\"\n"
                                     "Rectangle { x: 10; y: 10; width: 100; height: 100; color: "
                                     "\"red\"\n"
                                     "CornerMask { anchors.fill: parent; radius: %1; color: "
                                     "\"white\" } } }\n")
                          .arg(radius)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return {};
    }
    EXPECT_TRUE(waitUntil([&] { return window->isExposed(); }));
    return window->grabWindow().convertToFormat(QImage::Format_RGB32);
}

TEST(CornerMask, DrawsTheOutsideOfEachCornerInItsColour) {
    const QImage frame = maskedSquare(20);
    ASSERT_FALSE(frame.isNull());
    struct Point {
        int x, y;
        QRgb expected;
    };
    // Square coordinates, offset by its place in the window.
    const Point points[] = {
        // The outside of each quarter circle (centred 20 in from both sides) is white...
        {2, 2, qRgb(255, 255, 255)},
        {97, 2, qRgb(255, 255, 255)},
        {2, 97, qRgb(255, 255, 255)},
        {97, 97, qRgb(255, 255, 255)},
        // ...its inside, the edges between the corners and the middle stay as beneath.
        {12, 12, qRgb(255, 0, 0)},
        {87, 12, qRgb(255, 0, 0)},
        {12, 87, qRgb(255, 0, 0)},
        {87, 87, qRgb(255, 0, 0)},
        {50, 1, qRgb(255, 0, 0)},
        {1, 50, qRgb(255, 0, 0)},
        {50, 50, qRgb(255, 0, 0)},
    };
    for (const Point &p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(frame.pixel(10 + p.x, 10 + p.y), p.expected);
    }
    // Nothing is drawn outside the square.
    EXPECT_EQ(frame.pixel(5, 5), qRgb(0, 0, 255));
}

TEST(CornerMask, WithoutARadiusLeavesTheCornersAlone) {
    const QImage frame = maskedSquare(0);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(109, 109), qRgb(255, 0, 0));
}

} // namespace
