/*
 * Makes a new network access manager for each call, owned by the given parent, with the same file
 * cache behind all of them.
 */
#include "kinu_media/cached_network_access_manager_factory.h"

#include "kinu_media/cached_network_access_manager.h"
#include "kinu_media/file_cache.h"

namespace kinu::media {

CachedNetworkAccessManagerFactory::CachedNetworkAccessManagerFactory(FileCache *cache)
    : m_cache(cache) {}

QNetworkAccessManager *CachedNetworkAccessManagerFactory::create(QObject *parent) {
    return new CachedNetworkAccessManager(m_cache, parent);
}

} // namespace kinu::media
