/*
 * Runs the paused player behind an input whose answer is a moment in a video. The URL and the
 * attachment to a module can come in either order; both lead to open(), which creates the player
 * once the two are there. A coroutine then waits for the player and calls onReady(), and until
 * that has run drag() does nothing. Each drag after that updates the position, emits the answer
 * and seeks.
 */
#include "video_slider_model.h"

#include "module/kinu_module.h"
#include "services/media/file_cache_provider.h"
#include "services/media/video_player_providers.h"

#include <kinu_state/fire_and_forget.h>

#include <algorithm>
#include <cmath>

namespace kinu {

namespace {

// Waits for the player; the input may go (and release it) first, or the
// video have no address, which is no failure worth a report.
QCoro::Task<> waitUntilReady(QPointer<VideoSliderModel> model,
                             QPointer<media::VideoController> controller) {
    try {
        if (controller) {
            co_await controller->initialize();
        }
    } catch (const std::exception &) {
        if (controller && controller->failedToOpen()) {
            throw;
        }
        co_return;
    }
    if (model) {
        // The slot is private, so this free function reaches it by name through the meta-object.
        QMetaObject::invokeMethod(model, "onReady");
    }
}

} // namespace

// Unlinks in the body, while the controller member still exists.
VideoSliderModel::~VideoSliderModel() {
    m_link.unlink();
}

void VideoSliderModel::setUrl(const QString &url) {
    // Once a player exists its URL is fixed; a later one is ignored.
    if (url == m_url || m_controller) {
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
    // The controller is still null if the output comes first; open() links again then.
    m_link.link(m_controller.get(), m_videoOutput);
}

int VideoSliderModel::durationSeconds() const {
    return m_ready && m_controller ? static_cast<int>(m_controller->duration() / 1000) : 0;
}

void VideoSliderModel::attached(KinuModule &) {
    open();
}

// The player opens once the input is complete in a module and has its URL.
void VideoSliderModel::open() {
    if (module() == nullptr || m_controller || m_url.isEmpty()) {
        return;
    }
    state::Container &container = module()->container();
    const media::VideoPlayerOptions options = container.read(videoPlayerOptionsProvider);
    const std::optional<QString> file = container.read(fileCacheProvider)->lookup(m_url);
    m_cached = file.has_value();
    m_controller = file ? media::VideoController::fromFile(*file, options)
                        : media::VideoController::fromNetwork(QUrl(m_url), options);
    connect(m_controller.get(), &media::VideoController::aspectRatioChanged, this,
            &VideoSliderModel::aspectRatioChanged);
    m_link.link(m_controller.get(), m_videoOutput);
    state::fireAndForget(waitUntilReady(this, m_controller.get()), "the video slider's player");
}

void VideoSliderModel::onReady() {
    if (!m_controller || m_ready) {
        return;
    }
    // Paused, the player shows the frame at the position without playing.
    m_controller->pause();
    m_ready = true;
    emit readyChanged();
    // Waiting until the player is ready means a URL that cannot be opened is not downloaded.
    if (!m_cached && module() != nullptr) {
        module()->container().read(fileCacheProvider)->startDownload(m_url);
    }
}

void VideoSliderModel::drag(qreal position) {
    if (!m_ready) {
        return;
    }
    const qreal clamped = std::clamp<qreal>(position, 0, durationSeconds());
    // qFuzzyCompare is relative and unfit for values at 0, hence the added 1.
    if (!qFuzzyCompare(clamped + 1, m_position + 1)) {
        m_position = clamped;
        emit positionChanged();
    }
    // With a 12 second video, 7.8 keeps position 7.8, answers "7" and seeks to 7000 ms; 12.7 is
    // clamped to 12.
    const int seconds = static_cast<int>(std::trunc(clamped));
    emit answered(QString::number(seconds));
    m_controller->seekTo(qint64(seconds) * 1000);
}

} // namespace kinu
