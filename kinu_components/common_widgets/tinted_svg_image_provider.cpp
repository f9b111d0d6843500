/*
 * Turns an image id into a single-colour icon. requestImage() splits the id into colour and asset
 * path, looks in a cache bounded by bytes, and on a miss has the static render() draw the SVG and
 * recolour it. The cache lock is held for the lookup and again for the insert, but not while
 * drawing.
 */
#include "common_widgets/tinted_svg_image_provider.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

namespace kinu {

namespace {

// About 4 MB of icons.
constexpr qsizetype kCacheBytes = 4 * 1024 * 1024;

} // namespace

TintedSvgImageProvider::TintedSvgImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_cache(kCacheBytes) {}

QImage TintedSvgImageProvider::render(const QString &asset, QRgb color, QSize size) {
    QSvgRenderer renderer(QStringLiteral(":/") + asset);
    if (!renderer.isValid()) {
        return {};
    }
    // A missing side follows the SVG's own aspect ratio.
    const QSize own = renderer.defaultSize();
    if (size.width() <= 0 && size.height() <= 0) {
        size = own;
    } else if (size.height() <= 0 && own.width() > 0) {
        // Whole-number maths, rounded down: an SVG of 48x32 asked for at width 24 gets the height
        // 24 * 32 / 48 = 16. At width 1 it gets 0, which the empty check below turns into a null
        // image.
        size.setHeight(size.width() * own.height() / own.width());
    } else if (size.width() <= 0 && own.height() > 0) {
        size.setWidth(size.height() * own.width() / own.height());
    }
    if (size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Keep the icon's coverage, replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor::fromRgba(color));
    painter.end();
    return image;
}

QImage TintedSvgImageProvider::requestImage(const QString &id, QSize *size,
                                            const QSize &requestedSize) {
    // id = "<aarrggbb>/<asset path>"
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    bool ok = false;
    // An id with no slash, or with one at the very start, leaves ok false and is refused like a
    // colour that is not hexadecimal.
    const QRgb color = slash > 0 ? id.left(slash).toUInt(&ok, 16) : 0;
    if (!ok) {
        qWarning("image://tinted: no colour in \"%s\"", qPrintable(id));
        return {};
    }
    const QString asset = id.mid(slash + 1);
    const QString key = id + QLatin1Char('@') + QString::number(requestedSize.width()) +
                        QLatin1Char('x') + QString::number(requestedSize.height());
    {
        QMutexLocker lock(&m_mutex);
        // Copied out under the lock, since an insert on another thread may evict and delete the
        // object.
        if (const QImage *cached = m_cache.object(key)) {
            *size = cached->size();
            return *cached;
        }
    }
    const QImage image = render(asset, color, requestedSize);
    if (image.isNull()) {
        qWarning("image://tinted: cannot render \"%s\"", qPrintable(asset));
        return {};
    }
    *size = image.size();
    QMutexLocker lock(&m_mutex);
    // QCache owns the copy and deletes it at once if it costs more than the whole limit, so the
    // local image is the one returned.
    m_cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace kinu
