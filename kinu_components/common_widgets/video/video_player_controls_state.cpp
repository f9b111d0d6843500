/*
 * Owns the controller of one player and wires it to the view. Setters collect the url, file and
 * output first; componentComplete then creates the controller, connects its signals, links the
 * output and starts initialising and playing. Once the controller exists, the url and file are
 * fixed, while the output can still be changed.
 */
#include "video_player_controls_state.h"

#include "module/kinu_module.h"
#include "services/media/video_player_providers.h"

#include <kinu_state/fire_and_forget.h>

namespace kinu {

namespace {

// Initialises `controller`. The player may be closed (and the controller released) before it
// is ready, or have no address: that is no failure worth a report.
QCoro::Task<> initialize(QPointer<media::VideoController> controller) {
    try {
        // The QPointer does not keep the controller alive, so it is tested again after the await,
        // during which the player may have gone.
        if (controller) {
            co_await controller->initialize();
        }
    } catch (const std::exception &) {
        if (controller && controller->failedToOpen()) {
            throw;
        }
    }
}

} // namespace

VideoPlayerControlsState::~VideoPlayerControlsState() {
    m_link.unlink();
}

void VideoPlayerControlsState::setUrl(const QString &url) {
    if (url != m_url && !m_controller) {
        m_url = url;
        emit urlChanged();
    }
}

void VideoPlayerControlsState::setCachedFile(const QString &path) {
    if (path != m_cachedFile && !m_controller) {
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
    // Before componentComplete the controller is null, so this only records the output; the link
    // made there adds the sink.
    m_link.link(m_controller.get(), m_videoOutput);
}

// QML calls this after the initial property values are set, so the url and file can be read here.
void VideoPlayerControlsState::componentComplete() {
    media::VideoPlayerOptions options;
    media::FileCache *cache = nullptr;
    if (KinuModule *module = KinuModule::of(this)) {
        options = module->container().read(videoPlayerOptionsProvider);
        cache = module->container().read(fileCacheProvider).get();
    } else {
        qWarning("KinuVideoPlayer: no module is attached to this QML engine");
    }
    // An empty path means no cached file and is passed as nullopt.
    m_controller = media::videoControllerFor(
        cache, m_url, m_cachedFile.isEmpty() ? std::nullopt : std::optional<QString>(m_cachedFile),
        options);
    // Connected before initialisation starts, so that changes made during it reach the view.
    connect(m_controller.get(), &media::VideoController::initializedChanged, this,
            &VideoPlayerControlsState::initializedChanged);
    connect(m_controller.get(), &media::VideoController::aspectRatioChanged, this,
            &VideoPlayerControlsState::aspectRatioChanged);
    connect(m_controller.get(), &media::VideoController::errorChanged, this,
            &VideoPlayerControlsState::failedChanged);
    m_link.link(m_controller.get(), m_videoOutput);
    m_controller->setLooping(true);
    state::fireAndForget(initialize(m_controller.get()), "a video player's initialisation");
    m_controller->play();
    emit controllerChanged();
    // failed() reads from the controller, so bindings must look again now that there is one.
    emit failedChanged();
}

} // namespace kinu
