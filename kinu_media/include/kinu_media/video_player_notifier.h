#pragma once

#include "kinu_media/video_controller.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The shared controller of one video URL: made by the video player service, initialised, then
// set to loop, muted and playing. It is released when the family member is dropped (the last
// view showing it went away). Any failure makes the value an error.
class VideoPlayerNotifier
    : public state::FamilyAsyncNotifier<std::shared_ptr<media::VideoController>, QString> {
public:
    QCoro::Task<std::shared_ptr<media::VideoController>> build(const QString &url) override;
};

} // namespace kinu
