/*
 * Checks the resources embedded in the program: the images and sounds listed in one table, and the
 * module's fonts. The table `kAssets` drives the first four tests, each of which takes the rows of
 * the kinds it understands, so one new row puts an asset under its checks. SVG files are rendered
 * and their pixels and text inspected, bitmaps are loaded and measured, and sounds are judged by a
 * length worked out from the first frame header. The font test stands apart and goes through
 * `registerModuleFonts`.
 */
#include "register_fonts.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <gtest/gtest.h>

#include <array>

namespace {

enum class Kind { Icon, Picture, Bitmap, Sound };

// `pixels` has to be given for a bitmap row: the default is an invalid size, -1 by -1, which no
// loaded image matches.
struct Asset {
    const char *name;
    Kind kind;
    QSize pixels = {}; // bitmaps only
};

// Every asset the pages name, under the name they use.
const Asset kAssets[] = {
    {"assets/clock_icon.svg", Kind::Icon},
    {"assets/icon-health-score.svg", Kind::Icon},
    {"assets/icon_arrow_back.svg", Kind::Icon},
    {"assets/icon_arrow_down.svg", Kind::Icon},
    {"assets/icon_arrow_next.svg", Kind::Icon},
    {"assets/icon_arrow_up.svg", Kind::Icon},
    {"assets/icon_assessments.svg", Kind::Icon},
    {"assets/icon_body.svg", Kind::Icon},
    {"assets/icon_close.svg", Kind::Icon},
    {"assets/icon_info.svg", Kind::Icon},
    {"assets/icon_minis.svg", Kind::Icon},
    {"assets/icon_prescriptions.svg", Kind::Icon},
    {"assets/icon_sound.svg", Kind::Icon},
    {"assets/icon_wrenly.svg", Kind::Icon},
    {"assets/next_icon.svg", Kind::Icon},
    {"assets/pause_icon.svg", Kind::Icon},
    {"assets/play_icon.svg", Kind::Icon},
    {"assets/previous_icon.svg", Kind::Icon},
    {"assets/stat_icon.svg", Kind::Icon},
    {"assets/type_icon.svg", Kind::Icon},
    {"assets/weight_icon.svg", Kind::Icon},
    {"assets/empty_image.svg", Kind::Picture},
    {"assets/empty_video.svg", Kind::Picture},
    {"assets/kinu_logo_white.svg", Kind::Picture},
    {"assets/kinu_logo_small.png", Kind::Bitmap, {125, 48}},
    {"assets/assessments_thumbnail.png", Kind::Bitmap, {600, 600}},
    {"assets/prescriptions_thumbnail.png", Kind::Bitmap, {600, 600}},
    {"assets/audio/audio-welcome.mp3", Kind::Sound},
    {"assets/audio/audio-half-way.mp3", Kind::Sound},
    {"assets/audio/audio-countdown.mp3", Kind::Sound},
    {"assets/audio/audio-complete.mp3", Kind::Sound},
};

QString resourcePath(const char *name) {
    return QStringLiteral(":/") + QLatin1String(name);
}

// A file that cannot be opened gives empty data, so callers see a size of 0 or a negative duration
// instead of an error.
QByteArray readResource(const char *name) {
    QFile file(resourcePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scales the drawing to the given height and keeps the view box's proportions: a 24 by 24 box at
// height 48 gives 48 by 48 pixels.
QImage render(QSvgRenderer &renderer, int height) {
    const QSizeF box = renderer.viewBoxF().size();
    QImage image(qRound(box.width() * height / box.height()), height,
                 QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined contents; without the fill, the count of painted pixels would
    // be meaningless.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Straight alpha, so that colour channels are read as drawn, not scaled down by partial
    // transparency.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Seconds of audio in a constant-bit-rate MPEG-1 Layer III file, from its first frame
// header; a negative value when the data does not start with such a frame.
double mp3Seconds(const QByteArray &data) {
    static constexpr std::array<int, 15> kKbps = {0,   32,  40,  48,  56,  64,  80, 96,
                                                  112, 128, 160, 192, 224, 256, 320};
    if (data.size() < 4) {
        return -1;
    }
    const auto b1 = static_cast<unsigned char>(data[1]);
    const auto b2 = static_cast<unsigned char>(data[2]);
    const bool sync = static_cast<unsigned char>(data[0]) == 0xFF && (b1 & 0xE0) == 0xE0;
    // For the bytes FF FB 90, b1 is FB: its upper three bits complete the sync, bits 4-3 are 3 and
    // bits 2-1 are 1, so the frame is accepted.
    const bool mpeg1Layer3 = ((b1 >> 3) & 0x3) == 0x3 && ((b1 >> 1) & 0x3) == 0x1;
    const unsigned index = b2 >> 4;
    // Index 0 names no fixed rate and would divide by zero below; 15 lies outside the table. Data
    // that begins with a tag instead of a frame also ends here.
    if (!sync || !mpeg1Layer3 || index == 0 || index >= kKbps.size()) {
        return -1;
    }
    // With b2 = 90 hex the index is 9, so 128 kbit/s: 16000 bytes are 128000 bits, or 1.0 second.
    // Every byte counts as audio, so trailing data would lengthen the result.
    return data.size() * 8.0 / (kKbps[index] * 1000.0);
}

TEST(AssetsTest, EveryAssetThePagesNameIsInTheResources) {
    for (const Asset &asset : kAssets) {
        SCOPED_TRACE(asset.name);
        EXPECT_TRUE(QFile::exists(resourcePath(asset.name)));
        EXPECT_GT(readResource(asset.name).size(), 100);
    }
}

TEST(AssetsTest, SvgAssetsRenderAndIconsCarryOnlyTheTintColour) {
    static const QRegularExpression colourAttribute(
        QStringLiteral(R"re((fill|stroke)="([^"]*)")re"));
    for (const Asset &asset : kAssets) {
        if (asset.kind != Kind::Icon && asset.kind != Kind::Picture) {
            continue;
        }
        SCOPED_TRACE(asset.name);
        QSvgRenderer renderer(resourcePath(asset.name));
        ASSERT_TRUE(renderer.isValid());
        const QImage image = render(renderer, 48);
        int painted = 0;
        int untintable = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    continue;
                }
                ++painted;
                // Black at any opacity sums to 0, so soft edges pass; a pixel with any colour in
                // it counts as untintable.
                if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 0) {
                    ++untintable;
                }
            }
        }
        // A drawing, not an empty or mis-scaled canvas.
        EXPECT_GT(painted, image.width() * image.height() / 20);
        if (asset.kind != Kind::Icon) {
            continue;
        }
        // Icons share one grid and one colour, which the image provider replaces.
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));
        EXPECT_EQ(untintable, 0);
        // The pixels show just what ends up visible; the text check also covers attributes of
        // parts that are hidden or covered.
        const QString text = QString::fromUtf8(readResource(asset.name));
        auto matches = colourAttribute.globalMatch(text);
        int colours = 0;
        while (matches.hasNext()) {
            const QString value = matches.next().captured(2);
            EXPECT_TRUE(value == QLatin1String("#000000") || value == QLatin1String("none"))
                << value.toStdString();
            colours += value == QLatin1String("#000000");
        }
        // An icon that relies on the default black would have no colour in its text to replace.
        EXPECT_GT(colours, 0);
    }
}

TEST(AssetsTest, BitmapsLoadAtTheirSize) {
    for (const Asset &asset : kAssets) {
        if (asset.kind != Kind::Bitmap) {
            continue;
        }
        SCOPED_TRACE(asset.name);
        const QImage image(resourcePath(asset.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), asset.pixels.width());
        EXPECT_EQ(image.height(), asset.pixels.height());
    }
    // The logo stands on any background: its corners are transparent.
    const QImage logo(resourcePath("assets/kinu_logo_small.png"));
    EXPECT_TRUE(logo.hasAlphaChannel());
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
}

TEST(AssetsTest, SoundsAreShortMp3Files) {
    for (const Asset &asset : kAssets) {
        if (asset.kind != Kind::Sound) {
            continue;
        }
        SCOPED_TRACE(asset.name);
        // A negative result fails the lower bound, so a file in another format is reported here
        // too.
        const double seconds = mp3Seconds(readResource(asset.name));
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, 2.0);
    }
}

TEST(AssetsTest, ModuleFontsRegisterAsVolteInEveryWeight) {
    ASSERT_EQ(kinu::registerModuleFonts(), 9);
    EXPECT_EQ(kinu::registerModuleFonts(), 9);
    EXPECT_EQ(QFontDatabase::families().count(QStringLiteral("Volte")), 1);

    for (const int weight : {100, 200, 300, 400, 500, 600, 700, 800, 900}) {
        SCOPED_TRACE(weight);
        QFont font(QStringLiteral("Volte"), 14);
        font.setWeight(static_cast<QFont::Weight>(weight));
        // `QFontInfo` describes the font actually matched, so a missing weight shows up as another
        // weight instead of the requested one.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Volte"));
        EXPECT_EQ(info.weight(), weight);
        EXPECT_FALSE(info.italic());
        // The texts' characters: accents, curly apostrophe, ellipsis, Latin Extended-A.
        const QFontMetrics metrics(font);
        for (const char32_t c : {U'A', U'z', U'\u00E9', U'\u2019', U'\u2026', U'\u017E'}) {
            EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
        }
    }
}

} // namespace
