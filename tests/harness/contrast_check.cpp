/*
 * Measures how readable each shown text is by combining the scene's item properties with one grab
 * of the window. A recursive walk from the root picks out enabled, on-screen texts, finds where
 * their glyphs lie, and takes the commonest pixel colour there as the background. The text colour
 * is computed from its property and opacity, not sampled, then blended over that background. The
 * luminance ratio of the two is compared with the limit for the font's size and weight.
 */
#include "contrast_check.h"

#include "ui_driver.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kinu::testing {

namespace {

double channel(double c) {
    // Undoes the sRGB encoding so that channels can be summed as light: 0.5 becomes about 0.214.
    // Near black the curve is a straight line.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Opacity multiplies down the tree: an item at 0.8 in a parent at 0.5 is drawn at 0.4.
double effectiveOpacity(const QQuickItem *item) {
    double opacity = 1.0;
    for (const QQuickItem *i = item; i != nullptr; i = i->parentItem()) {
        opacity *= i->opacity();
    }
    return opacity;
}

// `fg` at `alpha` over the opaque `bg`.
QColor over(const QColor &fg, double alpha, const QColor &bg) {
    auto mix = [&](double f, double b) {
        return f * alpha + b * (1.0 - alpha);
    };
    return QColor::fromRgbF(static_cast<float>(mix(fg.redF(), bg.redF())),
                            static_cast<float>(mix(fg.greenF(), bg.greenF())),
                            static_cast<float>(mix(fg.blueF(), bg.blueF())));
}

// The part of a text item its glyphs take, from its content size and alignment.
QRectF paintedRect(const QQuickItem *text) {
    // Capped at the item's size, so an overflowing text is sampled inside its own box and the
    // offsets below never turn negative.
    const double w = std::min(text->property("contentWidth").toDouble(), text->width());
    const double h = std::min(text->property("contentHeight").toDouble(), text->height());
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    double x = 0;
    if (hAlign & Qt::AlignHCenter) {
        x = (text->width() - w) / 2;
    } else if (hAlign & Qt::AlignRight) {
        x = text->width() - w;
    }
    double y = 0;
    if (vAlign & Qt::AlignVCenter) {
        y = (text->height() - h) / 2;
    } else if (vAlign & Qt::AlignBottom) {
        y = text->height() - h;
    }
    return text->mapRectToScene(QRectF(x, y, w, h));
}

// The colour most pixels of `rect` have: the background, as glyphs cover
// less of their box than what they are drawn on.
QColor dominantColour(const QImage &image, const QRect &rect) {
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    // White is returned only for an empty rectangle, which the caller's size check rules out.
    QRgb best = 0xFFFFFFFFu;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double requiredContrast(double pixelSize, int weight) {
    const bool large = pixelSize >= 24.0 || (pixelSize >= 18.66 && weight >= QFont::Bold);
    return large ? 3.0 : 4.5;
}

QList<ContrastFault> contrastFaults(const UiDriver &ui, QQuickItem *root) {
    QList<ContrastFault> faults;
    QQuickWindow *window = ui.window();
    if (window == nullptr) {
        return faults;
    }
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    // Image pixels per window unit: a grab 1600 wide of a window 800 wide gives 2. Item
    // coordinates need this factor before they index the image.
    const double dpr = image.width() / std::max(1.0, static_cast<double>(window->width()));
    if (root == nullptr) {
        root = window->contentItem();
    }
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->inherits("QQuickText") && item->isEnabled() && ui.isOnScreen(item)) {
            const QString text = UiDriver::textOf(item);
            const double opacity =
                effectiveOpacity(item) * item->property("color").value<QColor>().alphaF();
            // Rounded outwards to whole pixels, then cut to the image, since dominantColour reads
            // every pixel of the box without a bounds check.
            const QRect box =
                QRectF(paintedRect(item).topLeft() * dpr, paintedRect(item).size() * dpr)
                    .toAlignedRect()
                    .intersected(image.rect());
            if (!text.trimmed().isEmpty() && opacity > 0.05 && box.width() > 1 &&
                box.height() > 1) {
                const QColor background = dominantColour(image, box);
                // The colour's own alpha is already in `opacity`, and over() ignores that of its
                // first argument, so it counts once.
                const QColor color =
                    over(item->property("color").value<QColor>(), opacity, background);
                const QFont font = item->property("font").value<QFont>();
                // A font set in points has no positive pixel size; at 96 dots per inch 18 points
                // make 24 pixels.
                const double pixelSize =
                    font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4.0 / 3.0;
                const double required = requiredContrast(pixelSize, font.weight());
                const double ratio = contrastRatio(color, background);
                // The small margin lets a ratio that equals the limit pass despite floating-point
                // error.
                if (ratio + 1e-9 < required) {
                    faults.push_back({text, ratio, required, color, background});
                }
            }
        }
        for (QQuickItem *child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    return faults;
}

QString describe(const QList<ContrastFault> &faults) {
    QString out;
    for (const ContrastFault &f : faults) {
        out += QStringLiteral("\"%1\": %2 < %3 (%4 on %5)\n")
                   .arg(f.text.left(40))
                   .arg(f.ratio, 0, 'f', 2)
                   .arg(f.required, 0, 'f', 1)
                   .arg(f.color.name(), f.background.name());
    }
    return out;
}

} // namespace kinu::testing
