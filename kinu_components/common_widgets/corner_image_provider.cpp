/*
 * Paints one colour over the part of a square that lies outside a quarter circle and leaves the
 * rest transparent, with the colour read from the id and the side from the requested size.
 */
#include "common_widgets/corner_image_provider.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace kinu {

// A corner larger than this is not one: the picture would only cost memory.
static constexpr int kMaxSide = 512;

CornerImageProvider::CornerImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage CornerImageProvider::requestImage(const QString &id, QSize *size,
                                         const QSize &requestedSize) {
    bool ok = false;
    const QRgb rgba = id.toUInt(&ok, 16);
    // The length is checked because shorter hex text parses too: "ff0000" would be read as alpha 0
    // and paint nothing visible.
    if (!ok || id.size() != 8) {
        qWarning("image://corner: not a colour \"%s\"", qPrintable(id));
        return {};
    }
    // The longer side wins, so 20 by 30 gives 30; a size with no positive side gives 1.
    const int side =
        std::clamp(std::max(requestedSize.width(), requestedSize.height()), 1, kMaxSide);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath outside;
    outside.addRect(0, 0, side, side);
    QPainterPath circle;
    circle.addEllipse(QPointF(side, side), side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outside.subtracted(circle), QColor::fromRgba(rgba));
    painter.end();
    *size = image.size();
    return image;
}

} // namespace kinu
