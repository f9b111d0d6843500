/*
 * Renders shadow pictures from their ids and keeps them in a cache limited by bytes. On a miss,
 * render() parses the id, paints the shape as a coverage mask, blurs it as floats, colours it and,
 * if asked, draws the surface on top. The mutex guards just the cache, since Qt Quick may request
 * images from several threads; rendering runs outside it.
 */
#include "common_widgets/shadow_image_provider.h"

#include "common_widgets/shadow_geometry.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kinu {

namespace {

constexpr qsizetype kCacheBytes = 8 * 1024 * 1024;

// Three box blurs whose combined spread matches a Gaussian of `sigma`.
std::array<int, 3> boxSizes(double sigma) {
    constexpr int n = 3;
    // For sigma 5.12 the ideal width is 10.29, so the boxes are 9 and 11 wide; m comes to 1,
    // giving 9, 11, 11.
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    // Widths stay odd so that a box has a centre pixel and the blur does not shift the picture.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) /
                          (-4.0 * lower - 4.0);
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, 3> sizes{};
    for (int i = 0; i < n; ++i) {
        sizes[static_cast<std::size_t>(i)] = i < m ? lower : upper;
    }
    return sizes;
}

// One box pass over `count` values spaced `stride` apart; outside is zero.
void boxPass(const float *in, float *out, int count, int stride, int radius) {
    // Keeps a running sum of the window from i - radius to i + radius, so the cost does not grow
    // with the radius. The divisor stays the full width at the ends, where the missing values
    // count as zero. `in` and `out` must be separate buffers, as values leaving the window are
    // read after their place in the output is written.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0.0f;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) {
        sum += in[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        out[i * stride] = sum * scale;
        const int enter = i + radius + 1;
        const int leave = i - radius;
        if (enter < count) {
            sum += in[enter * stride];
        }
        if (leave >= 0) {
            sum -= in[leave * stride];
        }
    }
}

void gaussianBlur(std::vector<float> &plane, int width, int height, double sigma) {
    if (sigma <= 0.0) {
        return;
    }
    std::vector<float> scratch(plane.size());
    for (int box : boxSizes(sigma)) {
        const int radius = (box - 1) / 2;
        if (radius <= 0) {
            // Skips both directions together, so the current result is still in `plane`.
            continue;
        }
        // Rows go into the scratch buffer and columns come back, so each round ends in `plane`.
        for (int y = 0; y < height; ++y) {
            boxPass(plane.data() + y * width, scratch.data() + y * width, width, 1, radius);
        }
        for (int x = 0; x < width; ++x) {
            boxPass(scratch.data() + x, plane.data() + x, height, width, radius);
        }
    }
}

} // namespace

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_cache(kCacheBytes) {}

QImage ShadowImageProvider::render(const QString &id) {
    shadow::ImageKey key;
    if (!shadow::parseImageId(id, &key)) {
        return {};
    }
    const shadow::Style &style = key.style;
    const int margin = shadow::marginOf(style);
    QSizeF shape;
    if (key.exactSize.isValid()) {
        shape = QSizeF(key.exactSize);
    } else {
        // The smallest nine-patch: two borders and one pixel to stretch. Border 48 and margin 18
        // give a shape of 61 and a picture 97 wide.
        const double side = 2.0 * (shadow::borderOf(style) - margin) + 1.0;
        shape = QSizeF(side, side);
    }
    const int width = static_cast<int>(std::ceil(shape.width())) + 2 * margin;
    const int height = static_cast<int>(std::ceil(shape.height())) + 2 * margin;
    if (width <= 0 || height <= 0) {
        return {};
    }
    // A radius beyond half the shorter side is cut to it: 30 on a 40 by 40 shape becomes 20, a
    // circle.
    const double radius = std::min({style.radius, shape.width() / 2.0, shape.height() / 2.0});
    const QRectF surfaceRect(QPointF(margin, margin), shape);
    QPainterPath shadowPath;
    shadowPath.addRoundedRect(surfaceRect.translated(style.dx, style.dy), radius, radius);

    // Coverage of the shadow's shape, then blurred.
    QImage mask(width, height, QImage::Format_Alpha8);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    mask.fill(0);
    {
        // The inner scope ends the painter before the mask's pixels are read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shadowPath, Qt::black);
    }
    std::vector<float> plane(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            plane[static_cast<std::size_t>(y * width + x)] = line[x] / 255.0f;
        }
    }
    gaussianBlur(plane, width, height, shadow::sigmaFor(style.blur));

    const QColor color = QColor::fromRgba(style.color);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Rounding in the running sums can stray slightly outside 0 to 1.
            const float coverage =
                std::clamp(plane[static_cast<std::size_t>(y * width + x)], 0.0f, 1.0f);
            const int a = static_cast<int>(std::lround(coverage * color.alpha()));
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    if (qAlpha(style.surface) > 0) {
        // The surface replaces the shadow under it: the shadow is cast around
        // the card, so a translucent card shows its own colour over what lies
        // behind it, not greyed by its shadow.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QPainterPath surface;
        surface.addRoundedRect(surfaceRect, radius, radius);
        painter.fillPath(surface, QColor::fromRgba(style.surface));
    }
    return image;
}

QImage ShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &) {
    {
        QMutexLocker lock(&m_mutex);
        if (const QImage *cached = m_cache.object(id)) {
            *size = cached->size();
            // Copied while the lock is held, because another thread's insert could evict the
            // cached entry.
            return *cached;
        }
    }
    // Two threads missing the same id may both render it; the later insert replaces the earlier
    // one.
    const QImage image = render(id);
    if (image.isNull()) {
        qWarning("image://shadow: not a shadow \"%s\"", qPrintable(id));
        return {};
    }
    *size = image.size();
    QMutexLocker lock(&m_mutex);
    // The cache owns the copy and counts its bytes as cost. A picture above the whole limit is not
    // kept, but the caller still gets it.
    m_cache.insert(id, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace kinu
