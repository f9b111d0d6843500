/*
 * Drives a paused video from a slider. setUrl and attached both try open(), onReady then unlocks
 * dragging, and each drag yields an answer and a seek.
 */
#include "features/assessment/provider/video_slider_model.h"

#include "companion/module_handle.h"
#include "kinu_media/file_cache_provider.h"

#include <algorithm>
#include <cmath>

namespace kinu {

void VideoSliderModel::setUrl(const QString &url) {
    // Once a controller exists the URL is fixed; later values are ignored.
    if (url == m_url || controller()) {
        return;
    }
    m_url = url;
    emit urlChanged();
    open();
}

void VideoSliderModel::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    m_video.setOutput(m_videoOutput);
}

int VideoSliderModel::durationSeconds() const {
    // Milliseconds are cut to whole seconds, so 12900 gives 12.
    return m_ready && controller() ? static_cast<int>(controller()->duration() / 1000) : 0;
}

void VideoSliderModel::attached(ModuleHandle &) {
    open();
}

// The player opens once the input is complete in a module and has its URL.
void VideoSliderModel::open() {
    // The URL and the module may arrive in either order; whichever comes last gets past this
    // check, and an existing controller prevents a second opening.
    if (module() == nullptr || controller() || m_url.isEmpty()) {
        return;
    }
    const std::optional<QString> file =
        module()->container().read(fileCacheProvider)->lookup(m_url);
    m_cached = file.has_value();
    media::VideoController *controller = m_video.open(module(), m_url, file);
    connect(controller, &media::VideoController::aspectRatioChanged, this,
            &VideoSliderModel::aspectRatioChanged);
    m_video.initialize("the video slider's player", this, [this] { onReady(); });
}

void VideoSliderModel::onReady() {
    if (!controller() || m_ready) {
        return;
    }
    // Paused, the player shows the frame at the position without playing.
    controller()->pause();
    m_ready = true;
    emit readyChanged();
    // Uses the lookup result from open(), so a file already cached is not downloaded again.
    if (!m_cached && module() != nullptr) {
        module()->container().read(fileCacheProvider)->startDownload(m_url);
    }
}

void VideoSliderModel::drag(qreal position) {
    if (!m_ready) {
        return;
    }
    const qreal clamped = std::clamp<qreal>(position, 0, durationSeconds());
    // qFuzzyCompare is relative and of no use against 0, hence the 1 added to both sides.
    if (!qFuzzyCompare(clamped + 1, m_position + 1)) {
        m_position = clamped;
        emit positionChanged();
    }
    // With a 12 second video, dragging to 7.8 keeps position 7.8, answers "7" and seeks to 7000
    // ms. The answer is emitted even if the position did not change.
    const int seconds = static_cast<int>(std::trunc(clamped));
    emit answered(QString::number(seconds));
    controller()->seekTo(qint64(seconds) * 1000);
}

} // namespace kinu
