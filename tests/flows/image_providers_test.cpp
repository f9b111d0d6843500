// The two picture providers the components draw with: tinted icons and
// pre-rendered shadows (whose nine-patch must look like a shadow made for the
// exact size, wherever it is stretched).

#include <common_widgets/kinu_images.h>
#include <common_widgets/shadow_geometry.h>
#include <common_widgets/shadow_image_provider.h>
#include <common_widgets/tinted_svg_image_provider.h>

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <algorithm>
#include <cstdlib>

using namespace kinu;

namespace {

// A zero height is filled in from the width, so 48x0 gives 48x48, and an unset size gives 24x24.
// The colour is then checked pixel by pixel on the rendered image.
TEST(TintedIcons, EveryDrawnPixelHasTheTintAndTheSizeIsHonoured) {
    struct Case {
        QSize requested;
        QSize expected;
    } cases[] = {{QSize(24, 24), QSize(24, 24)},
                 {QSize(35, 35), QSize(35, 35)},
                 {QSize(48, 0), QSize(48, 48)},
                 {QSize(), QSize(24, 24)}};
    const QColor tint(0x17, 0x29, 0x57);
    for (const Case &c : cases) {
        const QImage image = TintedSvgImageProvider::render(QStringLiteral("assets/icon_close.svg"),
                                                            tint.rgba(), c.requested);
        ASSERT_EQ(image.size(), c.expected);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels of a premultiplied image carry their colour multiplied by alpha, so this
                // is undone before comparing with the tint. Faint edge pixels are left out because
                // the division magnifies their rounding error; the nearly opaque ones may still be
                // off by 2.
                const QColor pixel = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
                if (pixel.alpha() > 200) {
                    ++drawn;
                    EXPECT_LE(std::abs(pixel.red() - tint.red()), 2);
                    EXPECT_LE(std::abs(pixel.green() - tint.green()), 2);
                    EXPECT_LE(std::abs(pixel.blue() - tint.blue()), 2);
                }
            }
        }
        // Without a count, an entirely transparent image would pass, as the colour checks would
        // not run at all.
        EXPECT_GT(drawn, c.expected.width()); // the cross is there
    }
    // A missing asset gives a null image rather than a transparent one of the requested size.
    EXPECT_TRUE(TintedSvgImageProvider::render(QStringLiteral("assets/no_such_icon.svg"),
                                               0xFF000000, QSize(24, 24))
                    .isNull());
}

TEST(TintedIcons, AddressCarriesTheColourAndTheAsset) {
    KinuImages images;
    EXPECT_EQ(images.tinted(QStringLiteral("assets/icon_close.svg"), QColor(0x17, 0x29, 0x57)),
              QUrl(QStringLiteral("image://tinted/ff172957/assets/icon_close.svg")));
    TintedSvgImageProvider provider;
    QSize size;
    const QImage image = provider.requestImage(QStringLiteral("ff172957/assets/icon_close.svg"),
                                               &size, QSize(20, 20));
    EXPECT_EQ(size, QSize(20, 20));
    EXPECT_EQ(image.size(), QSize(20, 20));
}

// The nine-patch drawn at `target` size the way BorderImage stretches it.
QImage stretched(const QImage &patch, int border, QSize target) {
    QImage out(target, QImage::Format_ARGB32_Premultiplied);
    // Maps a target coordinate to one in the patch. With a border of 10, a patch of 21 and a
    // target of 100, 5 stays 5, 50 becomes 10 (the middle line), and 95 becomes 95 - 79 = 16, so
    // the far border is copied unscaled.
    auto source = [&](int t, int targetLength, int sourceLength) {
        if (t < border) {
            return t;
        }
        if (t >= targetLength - border) {
            return t - (targetLength - sourceLength);
        }
        return border; // the one stretched row or column
    };
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            out.setPixel(x, y,
                         patch.pixel(source(x, target.width(), patch.width()),
                                     source(y, target.height(), patch.height())));
        }
    }
    return out;
}

// The largest difference in any one channel, from 0 to 255. The loops run over the size of `a`, so
// `b` must have at least that size; the caller asserts the sizes first.
int largestDifference(const QImage &a, const QImage &b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                              std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// Renders each shadow twice, once as a patch that is then stretched and once at its full size, and
// compares the two. The styles vary the corners, the offset and whether a surface is drawn, since
// each could break at the seam between border and middle.
TEST(Shadows, StretchedNinePatchMatchesTheShadowOfTheExactSize) {
    struct Case {
        const char *name;
        shadow::Style style;
        QSize shape;
    } cases[] = {
        {"card", {20, 6, 0x29000000, 2, 3, 0}, QSize(358, 96)},
        {"card with its surface", {20, 6, 0x29000000, 2, 3, 0xFFFFFFFF}, QSize(358, 96)},
        {"open tile", {20, 12, 0x29000000, 4, 6, 0xFFFFFFFF}, QSize(358, 240)},
        {"square corners", {0, 6, 0x3D000000, 0, 3, 0}, QSize(300, 50)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const shadow::Layout patch = shadow::layoutFor(QSizeF(c.shape), c.style);
        // A border of 0 marks a picture made at its own size, which has nothing to stretch.
        ASSERT_GT(patch.border, 0) << "big shapes use the nine-patch";
        const QImage patchImage = ShadowImageProvider::render(patch.imageId);
        ASSERT_FALSE(patchImage.isNull());
        // Two borders and the single line between them, the one that `stretched` repeats.
        EXPECT_EQ(patchImage.width(), 2 * patch.border + 1);

        // The same shadow made for exactly this size.
        const QString exactId =
            patch.imageId + QStringLiteral("/%1x%2").arg(c.shape.width()).arg(c.shape.height());
        // The id with a size appended, such as `/358x96`, asks for a picture of that whole shape
        // instead of the patch.
        const QImage exact = ShadowImageProvider::render(exactId);
        // The picture is larger than the shape by the margin on both sides, which is the room the
        // shadow spreads into.
        const QSize covered = c.shape + QSize(2 * patch.margin, 2 * patch.margin);
        ASSERT_EQ(exact.size(), covered);
        EXPECT_LE(largestDifference(stretched(patchImage, patch.border, covered), exact), 2);

        // Nothing is cut off: the picture's edge is (almost) clear.
        int edge = 0;
        // If the margin were too small for the blur and offset, visible alpha would reach the
        // outermost rows.
        for (int x = 0; x < exact.width(); ++x) {
            edge = std::max(
                {edge, qAlpha(exact.pixel(x, 0)), qAlpha(exact.pixel(x, exact.height() - 1))});
        }
        EXPECT_LE(edge, 2);
    }
}

// A shape too small for a nine-patch gets a border of 0 and a picture as large as itself plus the
// margins. The corner value 17.5 is half of 35, so this one is a circle.
TEST(Shadows, SmallShapesGetAPictureOfTheirOwnSize) {
    const shadow::Style button{17.5, 6, 0x14000000, 0, 3, 0xFFFFFFFF};
    const shadow::Layout layout = shadow::layoutFor(QSizeF(35, 35), button);
    EXPECT_EQ(layout.border, 0);
    const QImage image = ShadowImageProvider::render(layout.imageId);
    ASSERT_EQ(image.size(), QSize(35 + 2 * layout.margin, 35 + 2 * layout.margin));
    // The surface is drawn over the shadow: the middle is the surface colour,
    // and below the circle the shadow shows.
    const int m = layout.margin;
    // Column and row 17 are the middle of the 35 pixels, numbered 0 to 34. The shape's last row is
    // m + 34, so the next check, at m + 36, reads the second row below it.
    EXPECT_EQ(QColor::fromRgba(image.pixel(m + 17, m + 17)), QColor(Qt::white));
    EXPECT_GT(qAlpha(image.pixel(m + 17, m + 35 + 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(m + 17, 0)), 0);
}

// A translucent card keeps its own colour: its shadow is cast around it, not
// seen through it (under it, the shadow greyed the card).
TEST(Shadows, ATranslucentSurfaceShowsItsOwnColourNotTheShadowUnderIt) {
    const shadow::Style panel{10, 6, 0x29000000, 0, 1.5, 0x1A3E66B9};
    for (const QSize shape : {QSize(358, 83), QSize(40, 40)}) {
        SCOPED_TRACE(shape.width());
        const shadow::Layout layout = shadow::layoutFor(QSizeF(shape), panel);
        const QImage image = ShadowImageProvider::render(layout.imageId);
        ASSERT_FALSE(image.isNull());
        const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
        // Exactly the surface's own alpha: a shadow painted underneath would have added to it. In
        // a nine-patch this middle pixel is also the one that gets stretched over the whole card.
        EXPECT_EQ(qAlpha(middle), 0x1A);
        // Below the card the shadow still shows.
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() - layout.margin + 1)), 0);
    }
}

// Ids with too few parts, a colour that is not hexadecimal, a size of 99999x1 or numbers such as
// -1 and 500 give a null image. No partly drawn picture or fallback style is returned.
TEST(Shadows, MalformedAddressesDrawNothing) {
    for (const char *id : {"", "20/6", "20/6/zz/0,0/0", "20/6/29000000/0,0/0/99999x1",
                           "-1/6/29000000/0,0/0", "20/500/29000000/0,0/0"}) {
        EXPECT_TRUE(ShadowImageProvider::render(QString::fromLatin1(id)).isNull()) << id;
    }
}

} // namespace
