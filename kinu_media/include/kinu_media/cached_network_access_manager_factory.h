#pragma once

#include <QtCore/QPointer>
#include <QtQml/QQmlNetworkAccessManagerFactory>

namespace kinu::media {

class FileCache;

// What the module's QML engine fetches with: network images (CachedImage and any Image with an
// http(s) source) come through the module's file cache. QML calls create() on each thread that
// loads something (images load on a thread of their own); the cache is reached on its thread.
//
// Installed by the module: engine->setNetworkAccessManagerFactory(new
// CachedNetworkAccessManagerFactory(cache)) before anything loads; the engine does not own it.
class CachedNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CachedNetworkAccessManagerFactory(FileCache *cache);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    QPointer<FileCache> m_cache;
};

} // namespace kinu::media
