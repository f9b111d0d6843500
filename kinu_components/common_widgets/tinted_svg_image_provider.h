#pragma once

#include <QtCore/QCache>
#include <QtCore/QMutex>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

namespace kinu {

// `image://tinted/<aarrggbb>/assets/icon_close.svg`: a single-colour SVG asset
// from the resources, rendered at the requested size with every drawn pixel
// in the given colour (the icons are drawn in pure black for this). One image
// per asset, size and colour is rendered and then served from the cache.
class TintedSvgImageProvider : public QQuickImageProvider {
public:
    static constexpr const char *kId = "tinted";

    TintedSvgImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture of `asset` ("assets/icon_close.svg") in `color` at `size`
    // pixels; a missing side follows the SVG's aspect ratio, no size at all
    // gives its own size. Null when the asset is missing or not an SVG.
    static QImage render(const QString &asset, QRgb color, QSize size);

private:
    // Images are requested from the scene graph's loader thread when an Image
    // is asynchronous, so the cache is guarded.
    QMutex m_mutex;
    QCache<QString, QImage> m_cache;
};

} // namespace kinu
