/*
 * Opens one video for a QML player once QML has completed the object. The setters collect the
 * address and the cached path until a controller exists, while a new video output is passed on to
 * the video before and after that. The controller's change signals are forwarded as this object's
 * own, so that bindings read the state again through `m_video`.
 */
#include "common_widgets/video/video_player_controls_state.h"

#include "companion/module_handle.h"

namespace kinu {

void VideoPlayerControlsState::setUrl(const QString &url) {
    if (url != m_url && !controller()) {
        m_url = url;
        emit urlChanged();
    }
}

void VideoPlayerControlsState::setCachedFile(const QString &path) {
    if (path != m_cachedFile && !controller()) {
        m_cachedFile = path;
        emit cachedFileChanged();
    }
}

void VideoPlayerControlsState::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    m_video.setOutput(m_videoOutput);
}

void VideoPlayerControlsState::componentComplete() {
    ModuleHandle *module = ModuleHandle::of(this);
    if (module == nullptr) {
        qWarning("KinuVideoPlayer: no module is attached to this QML engine");
    }
    media::VideoController *controller =
        m_video.open(module, m_url,
                     m_cachedFile.isEmpty() ? std::nullopt : std::optional<QString>(m_cachedFile));
    // The connections are made before the initialisation and `play`, so that no change those calls
    // cause is missed.
    connect(controller, &media::VideoController::initializedChanged, this,
            &VideoPlayerControlsState::initializedChanged);
    connect(controller, &media::VideoController::aspectRatioChanged, this,
            &VideoPlayerControlsState::aspectRatioChanged);
    connect(controller, &media::VideoController::errorChanged, this,
            &VideoPlayerControlsState::failedChanged);
    controller->setLooping(true);
    m_video.initialize("a video player's initialisation", this);
    controller->play();
    emit controllerChanged();
    // Anything `open` did to the failed state came before the connection above, so bindings are
    // told to read it again.
    emit failedChanged();
}

} // namespace kinu
