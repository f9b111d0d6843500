#include "common_widgets/picture_image_provider.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QThreadPool>
#include <QtGui/QImageReader>

#include <algorithm>
#include <memory>

namespace kinu {

PictureImageProvider::PictureImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

PictureImageProvider::~PictureImageProvider() {
    // A preload never asked for still finishes before the provider goes.
    const QMutexLocker lock(&m_mutex);
    for (auto &pending : m_preloaded) {
        pending.wait();
    }
}

QString PictureImageProvider::keyOf(const QString &asset, QSize requestedSize) {
    // A side not given counts alike however it is left out.
    return asset + QLatin1Char('@') + QString::number(std::max(requestedSize.width(), 0)) +
           QLatin1Char('x') + QString::number(std::max(requestedSize.height(), 0));
}

QImage PictureImageProvider::decode(const QString &asset, QSize requestedSize, QSize *size) {
    QFile file(QStringLiteral(":/") + asset);
    const QByteArray format = QFileInfo(asset).suffix().toLower().toLatin1();
    if (format.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    const QSize own = reader.size();
    if (size != nullptr) {
        *size = own;
    }
    // As an Image with a file source scales a picture: a drawing (SVG) to the requested
    // sides, a bitmap down by the ratios of the requested sides shorter than its own, never
    // up; with both sides, by the smaller ratio. (With the requested size in the picture's
    // own aspect ratio, every fill mode agrees on this.)
    const bool drawing = format == "svg" || format == "svgz";
    qreal ratio = 0.0;
    if (own.isValid() && !own.isEmpty()) {
        if (requestedSize.width() > 0 && (drawing || requestedSize.width() < own.width())) {
            ratio = qreal(requestedSize.width()) / own.width();
        }
        if (requestedSize.height() > 0 && (drawing || requestedSize.height() < own.height())) {
            const qreal heightRatio = qreal(requestedSize.height()) / own.height();
            ratio = ratio == 0.0 ? heightRatio : std::min(ratio, heightRatio);
        }
    }
    if (ratio > 0.0) {
        reader.setScaledSize(QSize(qRound(own.width() * ratio), qRound(own.height() * ratio)));
    }
    return reader.read();
}

void PictureImageProvider::preload(const QString &asset, QSize requestedSize) {
    const QString key = keyOf(asset, requestedSize);
    const QMutexLocker lock(&m_mutex);
    if (m_preloaded.contains(key)) {
        return;
    }
    auto task = std::make_shared<std::packaged_task<Decoded()>>([asset, requestedSize] {
        Decoded decoded;
        decoded.image = decode(asset, requestedSize, &decoded.size);
        return decoded;
    });
    m_preloaded.insert(key, task->get_future().share());
    // On the global pool, whose threads then stay for the painting the first page does
    // (large fills spread over them), instead of being started for it later.
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

int PictureImageProvider::pendingPreloads() {
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_preloaded.size());
}

QImage PictureImageProvider::requestImage(const QString &id, QSize *size,
                                          const QSize &requestedSize) {
    std::shared_future<Decoded> pending;
    {
        const QMutexLocker lock(&m_mutex);
        pending = m_preloaded.take(keyOf(id, requestedSize));
    }
    if (pending.valid()) {
        const Decoded &decoded = pending.get();
        if (size != nullptr) {
            *size = decoded.size;
        }
        return decoded.image;
    }
    QImage image = decode(id, requestedSize, size);
    if (image.isNull()) {
        qWarning("image://picture: cannot read \"%s\"", qPrintable(id));
    }
    return image;
}

} // namespace kinu
