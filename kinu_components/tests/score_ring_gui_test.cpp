// The score ring is drawn sharp at the device pixel ratio of its process (ctest runs it at 1, 2
// and 3): its edges fade over about one device pixel, neither jagged (no pixel between the ring
// and what lies around it) nor blurred (a fade wider than that), and the fill meets the track,
// and the track itself, without a gap.

#include "drawn_frame.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cmath>
#include <numbers>

namespace {

// The ring: 200 across on white, 36 wide, the fill black over a track of black at a quarter,
// which shows on white as this grey.
constexpr qreal kOuter = 100;
constexpr qreal kInner = 64;
constexpr int kTrackGrey = 191;
// Values this close to one of two colours count as that colour.
constexpr int kSlack = 8;

using Frame = kinu::testing::DrawnFrame;

Frame drawRing(qreal fraction) {
    return kinu::testing::drawWindow(
        QStringLiteral("Window { width: 200; height: 200; visible: true; color: \"white\"\n"
                       "ScoreRingItem { anchors.fill: parent; strokeWidth: 36; "
                       "fraction: %1; progressColor: \"black\"; "
                       "trackColor: Qt.rgba(0, 0, 0, 0.25) } }\n")
            .arg(fraction));
}

TEST(ScoreRing, IsDrawnInDevicePixelsWithEdgesFadingOverOnePixel) {
    const Frame frame = drawRing(1);
    ASSERT_FALSE(frame.image.isNull());
    ASSERT_EQ(frame.image.width(), std::lround(200 * frame.ratio));
    const qreal centre = kOuter * frame.ratio;
    int faded = 0;
    int blurred = 0;
    for (int y = 0; y < frame.image.height(); ++y) {
        for (int x = 0; x < frame.image.width(); ++x) {
            const int red = qRed(frame.image.pixel(x, y));
            if (red <= kSlack || red >= 255 - kSlack) {
                continue;
            }
            // How far the pixel's centre lies from the nearer edge, in device pixels.
            const qreal d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            const qreal fromEdge =
                std::min(std::abs(d - kOuter * frame.ratio), std::abs(d - kInner * frame.ratio));
            ++(fromEdge <= 1 ? faded : blurred);
        }
    }
    // Along both edges nearly every pixel the edge runs through is part-covered (a jagged
    // edge has none), and none lies further than a pixel from an edge.
    const qreal edgeLength = 2 * std::numbers::pi * (kOuter + kInner) * frame.ratio;
    EXPECT_GE(faded, 0.5 * edgeLength) << "of " << edgeLength << " edge pixels";
    EXPECT_EQ(blurred, 0);
}

// Inside the ring, away from its two edges: nowhere lighter than the track (a gap), and, where
// the fill ends at an angle off the pixel grid, a fade from it into the track along the whole
// cut rather than a step.
TEST(ScoreRing, FillAndTrackMeetWithoutAGap) {
    const struct {
        qreal fraction;
        bool obliqueCut;
    } cases[] = {{0, false}, {0.3, true}, {0.625, true}, {0.95, true}, {1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE("fraction " + std::to_string(c.fraction));
        const Frame frame = drawRing(c.fraction);
        ASSERT_FALSE(frame.image.isNull());
        const qreal centre = kOuter * frame.ratio;
        int lightest = 0;
        int between = 0;
        for (int y = 0; y < frame.image.height(); ++y) {
            for (int x = 0; x < frame.image.width(); ++x) {
                const qreal d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                if (d < kInner * frame.ratio + 1.5 || d > kOuter * frame.ratio - 1.5) {
                    continue;
                }
                const int red = qRed(frame.image.pixel(x, y));
                lightest = std::max(lightest, red);
                between += red > kSlack && red < kTrackGrey - kSlack ? 1 : 0;
            }
        }
        EXPECT_LE(lightest, kTrackGrey + 4);
        // The cut crosses the ring's width in device pixels, one fading pixel per row at least
        // half the time.
        const qreal cutPixels = (kOuter - kInner) * frame.ratio - 3;
        if (c.obliqueCut) {
            EXPECT_GE(between, 0.5 * cutPixels) << "the fill's end is a hard step";
        } else {
            EXPECT_EQ(between, 0);
        }
    }
}

} // namespace
