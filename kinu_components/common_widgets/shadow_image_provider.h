#pragma once

#include <QtCore/QCache>
#include <QtCore/QMutex>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

namespace kinu {

// `image://shadow/<radius>/<blur>/<aarrggbb>/<dx>,<dy>/<surface aarrggbb>[/<w>x<h>]`:
// a blurred rounded rectangle in the shadow colour, offset from the shape,
// with the shape's own surface over it when that colour is not transparent;
// rendered once per key and cached. Without a size it is the nine-patch of
// shadow::layoutFor; with one it is made for a shape of exactly that size.
// Either way the picture has the shadow margin on every side of the shape.
class ShadowImageProvider : public QQuickImageProvider {
public:
    static constexpr const char *kId = "shadow";

    ShadowImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture for a parsed id (see shadow::parseImageId); null when the id
    // is not one.
    static QImage render(const QString &id);

private:
    // Asynchronous Images ask from the loader thread, so the cache is guarded.
    QMutex m_mutex;
    QCache<QString, QImage> m_cache;
};

} // namespace kinu
