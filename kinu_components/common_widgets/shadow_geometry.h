#pragma once

#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QRgb>

namespace kinu {

// How a drop shadow is pre-rendered and laid out. Blur follows the usual
// box-shadow convention: a blur of b is a Gaussian with sigma = 0.57735 * b
// + 0.5. The picture can also carry the surface that casts the shadow (the
// card itself), so that card and shadow are one piece for the renderer.
namespace shadow {

double sigmaFor(double blur);
// How far the blurred edge reaches beyond the shadow's shape (three sigmas).
int marginFor(double blur);

struct Style {
    double radius = 0; // corner radius of the shape
    double blur = 0;
    QRgb color = 0;
    double dx = 0; // offset of the shadow from the shape
    double dy = 0;
    QRgb surface = 0; // the shape's own fill, in place of the shadow under it; 0 for none
    bool operator==(const Style &) const = default;
};

// What a shadow of a shape `size` needs. The picture covers the shape plus
// `margin` on every side; with `border` > 0 it is a nine-patch of that border
// that stretches to any size, otherwise it is made for exactly this size.
struct Layout {
    QString imageId; // below image://shadow/
    int border = 0;
    int margin = 0;
};

// A nine-patch is used when the shape is big enough for its corners; small
// shapes (round buttons, badges) get a picture of their own size.
Layout layoutFor(QSizeF size, const Style &style);

// The parsed form of an image id.
struct ImageKey {
    Style style;
    QSize exactSize; // empty for a nine-patch
};
bool parseImageId(const QString &id, ImageKey *key);

// The margin around the shape and the nine-patch border of a style.
int marginOf(const Style &style);
int borderOf(const Style &style);

} // namespace shadow
} // namespace kinu
