/*
 * Joins one exercise run to the screen that shows it. startRun makes the video controller, links
 * it to the output and creates the run; the getters then read the timer and the video directly
 * instead of keeping copies. Signals of the video, the run and its timer are passed on as this
 * object's own, so that QML reads the values again. Before startRun the getters give fallback
 * values and the controls do nothing.
 */
#include "features/exercise_run/exercise_run_state.h"

#include "companion/module_handle.h"
#include "kinu_media/media_providers.h"
#include "kinu_media/stop_watch_timer.h"
#include "kinu_media/video_controller.h"
#include "kinu_media/video_player_providers.h"
#include "utils/extensions/int_seconds.h"

#include <optional>

namespace kinu {

ExerciseRunState::~ExerciseRunState() {
    // The link is undone while m_video still holds the controller. The run is disposed here
    // because QObject deletes its children only after this class's members are gone, which would
    // leave its timer and audio active until then.
    m_link.unlink();
    if (m_run) {
        m_run->dispose();
    }
}

void ExerciseRunState::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    // The video is null here until startRun, which links again with the output set by then, so the
    // two may arrive in either order.
    m_link.link(m_video.get(), m_videoOutput);
}

int ExerciseRunState::seconds() const {
    if (m_run && m_run->timer()) {
        return m_run->timer()->seconds();
    }
    return presetSeconds();
}

QString ExerciseRunState::timerText() const {
    return toMinutesFormat(seconds());
}

bool ExerciseRunState::isPlaying() const {
    // Follows the timer alone: once infoTapped has stopped the stopwatch this is false, even if
    // the video still plays.
    return m_run && m_run->isRunning();
}

bool ExerciseRunState::videoInitialized() const {
    return m_video && m_video->isInitialized();
}

bool ExerciseRunState::videoFailed() const {
    return m_video && m_video->hasError();
}

qreal ExerciseRunState::aspectRatio() const {
    return m_video ? m_video->aspectRatio() : 1.0;
}

void ExerciseRunState::playPauseTapped() {
    if (!m_run) {
        return;
    }
    if (!isPlaying()) {
        m_run->_playTimerVideo();
    } else {
        m_run->_stopTimerVideo();
    }
}

void ExerciseRunState::infoTapped() {
    if (!m_run || !m_run->timer()) {
        return;
    }
    media::StopWatchTimer *timer = m_run->timer();
    if (!timer->isRunning()) {
        timer->start();
    } else {
        timer->stop();
    }
    m_infoMode = !m_infoMode;
    emit infoModeChanged();
    emit runChanged();
}

void ExerciseRunState::soundTapped() {
    // In info mode the run stays as infoTapped left it. audioSettingsClosed tests the same flag,
    // so a pause skipped here is not answered by a resume there.
    if (m_run && !m_infoMode) {
        m_run->_stopTimerVideo();
    }
}

void ExerciseRunState::audioSettingsClosed() {
    if (m_run && !m_infoMode) {
        m_run->_playTimerVideo(true);
    }
}

void ExerciseRunState::startRun(ModuleHandle &module, const QString &videoUrl,
                                const QString &cachedFile, ExerciseRun::Config config) {
    state::Container &container = module.container();
    const media::VideoPlayerOptions options = container.read(videoPlayerOptionsProvider);
    m_video = media::videoControllerFor(
        container.read(fileCacheProvider).get(), videoUrl,
        cachedFile.isEmpty() ? std::nullopt : std::optional<QString>(cachedFile), options);
    connect(m_video.get(), &media::VideoController::initializedChanged, this,
            &ExerciseRunState::videoChanged);
    connect(m_video.get(), &media::VideoController::aspectRatioChanged, this,
            &ExerciseRunState::videoChanged);
    connect(m_video.get(), &media::VideoController::errorChanged, this,
            &ExerciseRunState::videoChanged);
    m_link.link(m_video.get(), m_videoOutput);

    // The run shares ownership of the video with m_video and gives up only its own reference when
    // disposed.
    m_run = new ExerciseRun(std::move(config), m_video, container.read(clockProvider),
                            container.read(audioSessionProvider).get(),
                            container.read(appLifecycleProvider).get(), this);
    // Connected first: a run that starts at once reports it.
    connect(m_run, &ExerciseRun::changed, this, &ExerciseRunState::runChanged);
    m_run->initState();
    // initState creates the timer, so its signals can be connected only after that call.
    connect(m_run->timer(), &media::StopWatchTimer::runningChanged, this,
            &ExerciseRunState::runChanged);
    connect(m_run->timer(), &media::StopWatchTimer::secondsChanged, this,
            &ExerciseRunState::secondsChanged);
    // Announced by hand, since a run that starts inside initState does so before the timer is
    // connected. Readers of `seconds` also move from presetSeconds to the timer here.
    emit secondsChanged();
    emit runChanged();
    emit videoChanged();
}

} // namespace kinu
