#pragma once

#include "services/media/file_cache.h"
#include "services/media/video_player_options.h"
#include "services/media/video_player_service.h"

#include <memory>

namespace kinu::media {

// Plays a video from the file cache when it is there; otherwise streams it from the network and
// starts copying it into the cache at the same time, so the next visit plays the local file.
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
