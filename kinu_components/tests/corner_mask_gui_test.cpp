// CornerMask rounds every corner of what it covers, in its colour, and leaves the rest alone, and
// draws each corner sharp at the device pixel ratio of its process (ctest runs it at 1, 2 and 3):
// the quarter circle fades over about one device pixel, neither jagged nor blurred.

#include "drawn_frame.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cmath>
#include <numbers>

namespace {

using Frame = kinu::testing::DrawnFrame;

// A red square of 100 at (10, 10) with a white mask of `radius` over it, on a blue window.
Frame maskedSquare(int radius) {
    return kinu::testing::drawWindow(
        QStringLiteral("Window { width: 120; height: 120; visible: true; color: \"blue\"\n"
                       "Rectangle { x: 10; y: 10; width: 100; height: 100; color: \"red\"\n"
                       "CornerMask { anchors.fill: parent; radius: %1; color: \"white\" } } }\n")
            .arg(radius));
}

TEST(CornerMask, DrawsTheOutsideOfEachCornerInItsColour) {
    const Frame frame = maskedSquare(20);
    ASSERT_FALSE(frame.image.isNull());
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
        EXPECT_EQ(frame.at(10 + p.x, 10 + p.y), p.expected);
    }
    // Nothing is drawn outside the square.
    EXPECT_EQ(frame.at(5, 5), qRgb(0, 0, 255));
}

TEST(CornerMask, EachCornerFadesOverOneDevicePixel) {
    const Frame frame = maskedSquare(20);
    ASSERT_FALSE(frame.image.isNull());
    // The top-left corner, in device pixels: its quarter circle is centred 20 in from both sides.
    const qreal centre = 30 * frame.ratio;
    const qreal radius = 20 * frame.ratio;
    int faded = 0;
    int blurred = 0;
    for (int y = static_cast<int>(10 * frame.ratio); y < centre; ++y) {
        for (int x = static_cast<int>(10 * frame.ratio); x < centre; ++x) {
            // Red under the mask, white where it covers: green tells how far.
            const int green = qGreen(frame.image.pixel(x, y));
            if (green <= 8 || green >= 247) {
                continue;
            }
            const qreal fromEdge =
                std::abs(std::hypot(x + 0.5 - centre, y + 0.5 - centre) - radius);
            ++(fromEdge <= 1 ? faded : blurred);
        }
    }
    const qreal edgeLength = std::numbers::pi / 2 * radius;
    EXPECT_GE(faded, 0.5 * edgeLength) << "of " << edgeLength << " edge pixels";
    EXPECT_EQ(blurred, 0);
}

TEST(CornerMask, WithoutARadiusLeavesTheCornersAlone) {
    const Frame frame = maskedSquare(0);
    ASSERT_FALSE(frame.image.isNull());
    EXPECT_EQ(frame.at(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(frame.at(109, 109), qRgb(255, 0, 0));
}

} // namespace
