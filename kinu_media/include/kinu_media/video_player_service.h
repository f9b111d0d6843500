#pragma once

#include "kinu_media/video_controller.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace kinu::media {

// Makes the video controller for a video URL.
class VideoPlayerService {
public:
    virtual ~VideoPlayerService() = default;

    // A controller for `url`, not yet initialised. Throws std::runtime_error("Failed to load
    // video") when none can be made.
    virtual QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) = 0;
};

} // namespace kinu::media
