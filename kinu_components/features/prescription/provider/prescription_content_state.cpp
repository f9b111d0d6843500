#include "prescription_content_state.h"

#include "features/prescription/provider/next_prescription_provider.h"
#include "features/prescription/provider/prescription_audio_settings_controller.h"
#include "features/prescription/provider/previous_prescription_provider.h"
#include "features/prescription/run/exercise_run.h"
#include "module/kinu_module.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "services/media/stop_watch_timer.h"
#include "services/media/video_controller.h"
#include "services/media/video_player_providers.h"
#include "utils/extensions/int_seconds.h"

#include <QtCore/QUrl>

namespace kinu {

PrescriptionContentState::PrescriptionContentState(QObject *parent)
    : ModuleCompanion(parent) {}

PrescriptionContentState::~PrescriptionContentState() {
    m_link.unlink();
    if (m_run) {
        m_run->dispose();
    }
}

QVariant PrescriptionContentState::prescribedExercise() const {
    return m_hasExercise ? QVariant::fromValue(m_exercise) : QVariant();
}

void PrescriptionContentState::setPrescribedExercise(const QVariant &exercise) {
    if (m_complete || !exercise.canConvert<PrescribedExercise>()) {
        return;
    }
    m_exercise = exercise.value<PrescribedExercise>();
    m_hasExercise = true;
    emit exerciseChanged();
}

void PrescriptionContentState::setCachedFile(const QString &path) {
    if (!m_complete && path != m_cachedFile) {
        m_cachedFile = path;
        emit cachedFileChanged();
    }
}

void PrescriptionContentState::setCurrentIndex(int index) {
    const std::optional<int> next = index >= 0 ? std::optional<int>(index) : std::nullopt;
    if (!m_complete && next != m_currentIndex) {
        m_currentIndex = next;
        emit currentIndexChanged();
    }
}

void PrescriptionContentState::setHasFinishedAction(bool has) {
    if (has != m_hasFinishedAction) {
        m_hasFinishedAction = has;
        emit hasFinishedActionChanged();
    }
}

void PrescriptionContentState::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    m_link.link(m_video.get(), m_videoOutput);
}

QStringList PrescriptionContentState::instructions() const {
    QStringList labels;
    for (const ExerciseCue &cue : m_exercise.exerciseCues) {
        labels.push_back(cue.label);
    }
    return labels;
}

int PrescriptionContentState::seconds() const {
    if (m_run && m_run->timer()) {
        return m_run->timer()->seconds();
    }
    return static_cast<int>(m_exercise.recommendedDuration);
}

QString PrescriptionContentState::timerText() const {
    return toMinutesFormat(seconds());
}

bool PrescriptionContentState::isPlaying() const {
    return m_run && m_run->isRunning();
}

bool PrescriptionContentState::videoInitialized() const {
    return m_video && m_video->isInitialized();
}

bool PrescriptionContentState::videoFailed() const {
    return m_video && m_video->hasError();
}

qreal PrescriptionContentState::aspectRatio() const {
    return m_video ? m_video->aspectRatio() : 1.0;
}

// The exercise, its video file and its index are fixed from here on, with or
// without a module.
void PrescriptionContentState::componentComplete() {
    m_complete = true;
    ModuleCompanion::componentComplete();
}

void PrescriptionContentState::attached(KinuModule &module) {
    state::Container &container = module.container();

    const media::VideoPlayerOptions options = container.read(videoPlayerOptionsProvider);
    m_video = m_cachedFile.isEmpty()
                  ? media::VideoController::fromNetwork(QUrl(m_exercise.exerciseVideo), options)
                  : media::VideoController::fromFile(m_cachedFile, options);
    connect(m_video.get(), &media::VideoController::initializedChanged, this,
            &PrescriptionContentState::videoChanged);
    connect(m_video.get(), &media::VideoController::aspectRatioChanged, this,
            &PrescriptionContentState::videoChanged);
    connect(m_video.get(), &media::VideoController::errorChanged, this,
            &PrescriptionContentState::videoChanged);
    m_link.link(m_video.get(), m_videoOutput);

    QPointer<PrescriptionContentState> self(this);
    QPointer<KinuModule> settingsModule(&module);
    ExerciseRun::Config config{
        .durationSeconds = m_exercise.recommendedDuration,
        .audioNameAddress = m_exercise.exerciseAudioName,
        .audioCueAddress = m_exercise.exerciseAudioCue,
        .settings =
            [settingsModule] {
                return settingsModule ? settingsModule->container().read(
                                            prescriptionAudioSettingsControllerProvider)
                                      : AudioSettings{};
            },
        .onEnded =
            [self] {
                if (self) {
                    self->finished();
                }
            },
    };
    m_run = new ExerciseRun(std::move(config), m_video, container.read(clockProvider),
                            container.read(audioSessionProvider).get(),
                            container.read(appLifecycleProvider).get(), this);
    m_run->initState();
    connect(m_run, &ExerciseRun::changed, this, &PrescriptionContentState::runChanged);
    connect(m_run->timer(), &media::StopWatchTimer::runningChanged, this,
            &PrescriptionContentState::runChanged);
    connect(m_run->timer(), &media::StopWatchTimer::secondsChanged, this,
            &PrescriptionContentState::secondsChanged);

    const PrescriptionPosition position{m_exercise.id, m_currentIndex};
    m_previousSubscription = container.listen(
        previousPrescriptionProvider(position),
        [this](const PrescriptionNeighbour *, const PrescriptionNeighbour &previous) {
            m_previous = {previous.index, previous.exercise};
            emit previousChanged();
        },
        true);
    emit secondsChanged();
    emit runChanged();
    emit videoChanged();
}

void PrescriptionContentState::_playTimerVideo(bool restart) {
    if (m_run) {
        m_run->_playTimerVideo(restart);
    }
}

void PrescriptionContentState::_stopTimerVideo() {
    if (m_run) {
        m_run->_stopTimerVideo();
    }
}

void PrescriptionContentState::_restartExercise() {
    if (m_run) {
        m_run->_restartExercise();
    }
}

void PrescriptionContentState::previousTapped() {
    _restartExercise();
}

void PrescriptionContentState::previousDoubleTapped() {
    if (hasPrevious()) {
        _goToPreviousPrescription();
    }
}

void PrescriptionContentState::playPauseTapped() {
    if (!isPlaying()) {
        _playTimerVideo();
    } else {
        _stopTimerVideo();
    }
}

void PrescriptionContentState::nextTapped() {
    _stopTimerVideo();
    finished();
}

void PrescriptionContentState::infoTapped() {
    if (!m_run || !m_run->timer()) {
        return;
    }
    media::StopWatchTimer *timer = m_run->timer();
    if (!timer->isRunning()) {
        timer->start();
    } else {
        timer->stop();
    }
    setInfoMode(!m_infoMode);
    emit runChanged();
}

void PrescriptionContentState::soundTapped() {
    if (!m_infoMode) {
        _stopTimerVideo();
    }
}

void PrescriptionContentState::audioSettingsClosed() {
    if (!m_infoMode) {
        _playTimerVideo(true);
    }
}

void PrescriptionContentState::setInfoMode(bool on) {
    if (on != m_infoMode) {
        m_infoMode = on;
        emit infoModeChanged();
    }
}

void PrescriptionContentState::finished() {
    if (m_hasFinishedAction) {
        emit finishedActionRequested();
    } else {
        _showNextPrescriptionDialiog();
    }
}

void PrescriptionContentState::_showNextPrescriptionDialiog() {
    if (module() == nullptr) {
        return;
    }
    const PrescriptionNeighbour next = module()->container().read(
        nextPrescriptionProvider(PrescriptionPosition{m_exercise.id, m_currentIndex}));
    if (next.index && next.exercise) {
        emit previewRequested(*next.index, QVariant::fromValue(*next.exercise));
    }
}

void PrescriptionContentState::_goToPreviousPrescription() {
    if (module() == nullptr || !m_previous.index || !m_previous.exercise) {
        return;
    }
    module()->navigator()->replace(
        Routes::prescriptionRoute(*m_previous.index, m_previous.exercise->id));
}

} // namespace kinu
