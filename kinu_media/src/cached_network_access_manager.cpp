/*
 * Sends http and https GET requests through the file cache by answering them with a
 * CachedFileReply, and leaves the rest to Qt's own manager.
 */
#include "kinu_media/cached_network_access_manager.h"

#include "kinu_media/cached_file_reply.h"

namespace kinu::media {

CachedNetworkAccessManager::CachedNetworkAccessManager(QPointer<FileCache> cache, QObject *parent)
    : QNetworkAccessManager(parent)
    , m_cache(std::move(cache)) {}

QNetworkReply *CachedNetworkAccessManager::createRequest(Operation operation,
                                                         const QNetworkRequest &request,
                                                         QIODevice *outgoingData) {
    const QString scheme = request.url().scheme();
    if (operation == GetOperation &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        return new CachedFileReply(m_cache, request, this);
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

} // namespace kinu::media
