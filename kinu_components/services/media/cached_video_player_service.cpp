/*
 * Picks the source of a video: the cached file if lookup() finds one, otherwise the network
 * address, with a download into the cache started beside it. The controller is returned unopened,
 * so the caller still has to initialize it.
 */
#include "cached_video_player_service.h"

#include <stdexcept>

namespace kinu::media {

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                                                   VideoPlayerOptions options)
    : m_cache(std::move(cache))
    , m_options(std::move(options)) {}

QCoro::Task<std::shared_ptr<VideoController>>
CachedVideoPlayerService::getControllerForVideo(QString url) {
    std::shared_ptr<VideoController> controller;
    try {
        controller = controllerFor(url);
    } catch (const std::exception &) {
        // The caller sees this one message for a missing cache and a malformed address alike.
        throw std::runtime_error("Failed to load video");
    }
    co_return controller;
}

std::shared_ptr<VideoController> CachedVideoPlayerService::controllerFor(const QString &url) {
    if (!m_cache) {
        throw std::logic_error("no file cache");
    }
    // Looked up by the raw string, before the address is parsed.
    if (const std::optional<QString> entry = m_cache->lookup(url)) {
        return VideoController::fromFile(*entry, m_options);
    }
    const QUrl uri(url, QUrl::StrictMode);
    if (!uri.isValid() || uri.scheme().isEmpty()) {
        throw std::invalid_argument("not a URL");
    }
    // Reached only for an absolute address, so a malformed one never starts a download.
    m_cache->startDownload(url);
    return VideoController::fromNetwork(uri, m_options);
}

} // namespace kinu::media
