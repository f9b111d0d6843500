/*
 * Chooses where a video is played from: a cache entry first, then a download feed the cache offers
 * for the URL, then the network. The service looks up the entry and checks the URL, and the free
 * function makes the choice, also when there is no cache. Standard exceptions on the way reach the
 * caller as one "Failed to load video" error.
 */
#include "kinu_media/cached_video_player_service.h"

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
        throw std::runtime_error("Failed to load video");
    }
    co_return controller;
}

std::shared_ptr<VideoController> videoControllerFor(FileCache *cache, const QString &url,
                                                    const std::optional<QString> &entry,
                                                    VideoPlayerOptions options) {
    if (entry) {
        return cache != nullptr ? VideoController::fromCacheEntry(cache, url, *entry, options)
                                : VideoController::fromFile(*entry, std::move(options));
    }
    // Strict parsing makes a malformed address invalid where the tolerant mode would try to repair
    // it.
    const QUrl uri(url, QUrl::StrictMode);
    if (cache != nullptr) {
        // A null feed falls through to the network.
        if (std::shared_ptr<DownloadFeed> feed = cache->downloadFeed(url)) {
            return VideoController::fromDownload(uri, std::move(feed), std::move(options));
        }
    }
    return VideoController::fromNetwork(uri, std::move(options));
}

std::shared_ptr<VideoController> CachedVideoPlayerService::controllerFor(const QString &url) {
    if (!m_cache) {
        throw std::logic_error("no file cache");
    }
    std::optional<QString> entry = m_cache->lookup(url);
    const QUrl uri(url, QUrl::StrictMode);
    // An entry is played whatever its key looks like. Without one the URL needs a scheme:
    // "clip.mp4" parses as a valid relative URL, yet is refused.
    if (!entry && (!uri.isValid() || uri.scheme().isEmpty())) {
        throw std::invalid_argument("not a URL");
    }
    return videoControllerFor(m_cache.get(), url, entry, m_options);
}

} // namespace kinu::media
