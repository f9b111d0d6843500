#pragma once

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

#include <future>

namespace kinu {

// `image://picture/assets/directory.png`: a picture asset (bitmap or SVG) from the resources,
// decoded by the reader its file suffix names with format detection off, so that no other
// image-format plugin is loaded to probe it. It is scaled to the requested size as an Image with a
// file source scales it (the same reader, the same scaled read), so the pixels are the same. A
// picture the first frame shows can be decoded ahead on the global thread pool (`preload`); the
// Image's request then takes that result, waiting for it if it is not done.
class PictureImageProvider : public QQuickImageProvider {
public:
    static constexpr const char *kId = "picture";

    PictureImageProvider();
    ~PictureImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Starts decoding `asset` ("assets/directory.png") at `requestedSize` (the Image's
    // sourceSize; invalid for its own size) on the global thread pool.
    void preload(const QString &asset, QSize requestedSize);

    // How many preloads no request has taken yet.
    int pendingPreloads();

    // `asset` decoded at `requestedSize`; `size` is set to the picture's own size. Null when
    // the asset is missing or not a picture this build reads.
    static QImage decode(const QString &asset, QSize requestedSize, QSize *size);

private:
    struct Decoded {
        QImage image;
        QSize size;
    };
    static QString keyOf(const QString &asset, QSize requestedSize);

    QMutex m_mutex;
    QHash<QString, std::shared_future<Decoded>> m_preloaded;
};

} // namespace kinu
