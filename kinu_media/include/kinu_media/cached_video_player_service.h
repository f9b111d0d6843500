#pragma once

#include "kinu_media/file_cache.h"
#include "kinu_media/video_player_options.h"
#include "kinu_media/video_player_service.h"

#include <memory>
#include <optional>

namespace kinu::media {

// A controller for `url`: from the cached file `entry` when there is one (checked against its
// checksum first; a file damaged or that the player cannot open as media is dropped from the
// cache and fetched again at once, see VideoController::fromCacheEntry);
// otherwise reading the cache's download of it as it grows (started here when none is under
// way), so the video is fetched once; from the network itself only when the cache cannot fetch
// the address (a `url` that is no URL then fails when the controller initialises).
std::shared_ptr<VideoController> videoControllerFor(FileCache *cache, const QString &url,
                                                    const std::optional<QString> &entry,
                                                    VideoPlayerOptions options);

// Plays a video from the file cache when it is there; otherwise plays the cache's download of it
// while it arrives, so the next visit plays the local file (see videoControllerFor).
class CachedVideoPlayerService : public VideoPlayerService {
public:
    CachedVideoPlayerService(std::shared_ptr<FileCache> cache, VideoPlayerOptions options);

    QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) override;

    const VideoPlayerOptions &options() const { return m_options; }

private:
    std::shared_ptr<VideoController> controllerFor(const QString &url);

    std::shared_ptr<FileCache> m_cache;
    VideoPlayerOptions m_options;
};

} // namespace kinu::media
