/*
 * Turns a shadow style and shape size into margins, a nine-patch border and an image id, and
 * parses such ids back. layoutFor() and parseImageId() must agree on the order and separators of
 * the fields, because the id is all the renderer receives. It works out margin and border again
 * from the parsed style with the same functions.
 */
#include "common_widgets/shadow_geometry.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

namespace kinu::shadow {

namespace {

// One decimal is kept, so nearly equal styles share an id: 3.14 becomes "3.1".
QString number(double v) {
    return QString::number(std::round(v * 10.0) / 10.0, 'g', 6);
}

QString colour(QRgb c) {
    return QString::number(c, 16).rightJustified(8, QLatin1Char('0'));
}

// One margin serves all four sides, so the larger offset counts whatever its sign: 0 and -2.5 give
// 3.
int offsetReach(const Style &style) {
    return static_cast<int>(std::ceil(std::max(std::abs(style.dx), std::abs(style.dy))));
}

} // namespace

double sigmaFor(double blur) {
    return blur > 0 ? blur * 0.57735 + 0.5 : 0.0;
}

// Blur 8 has sigma 5.12, and three sigmas, 15.36, round up to 16.
int marginFor(double blur) {
    return blur > 0 ? static_cast<int>(std::ceil(3.0 * sigmaFor(blur))) : 0;
}

int marginOf(const Style &style) {
    return marginFor(style.blur) + offsetReach(style);
}

// Radius 12, blur 8 and offset 0,2 give a margin of 18 and a border of 18 + 2 + 12 + 16 = 48.
int borderOf(const Style &style) {
    // The corner tile holds the margin, the shadow's offset, its corner and
    // the blur's reach inside it again, so the stretched middle is even.
    return marginOf(style) + offsetReach(style) + static_cast<int>(std::ceil(style.radius)) +
           marginFor(style.blur);
}

Layout layoutFor(QSizeF size, const Style &style) {
    const double w = std::max(0.0, size.width());
    const double h = std::max(0.0, size.height());
    Layout layout;
    layout.margin = marginOf(style);
    const int border = borderOf(style);
    const QString common = number(style.radius) + QLatin1Char('/') + number(style.blur) +
                           QLatin1Char('/') + colour(style.color) + QLatin1Char('/') +
                           number(style.dx) + QLatin1Char(',') + number(style.dy) +
                           QLatin1Char('/') + colour(style.surface);
    // Both borders must fit along each side, margins included. With border 48 and margin 18, a
    // shape needs at least 60 each way.
    if (w + 2 * layout.margin >= 2 * border && h + 2 * layout.margin >= 2 * border) {
        layout.imageId = common;
        layout.border = border;
    } else {
        layout.imageId = common + QLatin1Char('/') + QString::number(std::lround(w)) +
                         QLatin1Char('x') + QString::number(std::lround(h));
    }
    return layout;
}

bool parseImageId(const QString &id, ImageKey *key) {
    const QStringList parts = id.split(QLatin1Char('/'));
    // Five parts describe a nine-patch; a sixth gives the exact size.
    if (parts.size() != 5 && parts.size() != 6) {
        return false;
    }
    bool ok[6] = {};
    Style style;
    style.radius = parts[0].toDouble(&ok[0]);
    style.blur = parts[1].toDouble(&ok[1]);
    style.color = parts[2].toUInt(&ok[2], 16);
    const QStringList offset = parts[3].split(QLatin1Char(','));
    if (offset.size() != 2) {
        return false;
    }
    style.dx = offset[0].toDouble(&ok[3]);
    style.dy = offset[1].toDouble(&ok[4]);
    style.surface = parts[4].toUInt(&ok[5], 16);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || style.radius < 0 ||
        style.radius > 2048 || style.blur < 0 || style.blur > 200 || std::abs(style.dx) > 200 ||
        std::abs(style.dy) > 200) {
        return false;
    }
    key->style = style;
    // A default QSize is invalid, which marks a nine-patch. A bad size part below still returns
    // false after the style was written, so the key counts only on true.
    key->exactSize = QSize();
    if (parts.size() == 6) {
        const QStringList wh = parts[5].split(QLatin1Char('x'));
        bool okw = false, okh = false;
        if (wh.size() != 2) {
            return false;
        }
        const int w = wh[0].toInt(&okw);
        const int h = wh[1].toInt(&okh);
        if (!okw || !okh || w < 0 || h < 0 || w > 4096 || h > 4096) {
            return false;
        }
        key->exactSize = QSize(w, h);
    }
    return true;
}

} // namespace kinu::shadow
