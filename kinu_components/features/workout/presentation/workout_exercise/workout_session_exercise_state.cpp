#include "workout_session_exercise_state.h"

#include "common_widgets/kinu_dialog.h"
#include "features/prescription/run/exercise_run.h"
#include "features/workout/presentation/workout_exercise/audio_settings_controller.h"
#include "features/workout/presentation/workout_exercise/session_exercises_page_model.h"
#include "module/kinu_module.h"
#include "services/media/media_providers.h"
#include "services/media/stop_watch_timer.h"
#include "services/media/video_controller.h"
#include "services/media/video_player_providers.h"
#include "utils/extensions/int_seconds.h"

#include <QtCore/QUrl>

namespace kinu {

using namespace workout;

WorkoutSessionExerciseState::WorkoutSessionExerciseState(QObject *parent)
    : ModuleCompanion(parent) {}

WorkoutSessionExerciseState::~WorkoutSessionExerciseState() {
    m_link.unlink();
    if (m_run) {
        m_run->dispose();
    }
}

void WorkoutSessionExerciseState::setSession(SessionExercisesPageModel *session) {
    if (session != m_session) {
        m_session = session;
        emit sessionChanged();
    }
}

void WorkoutSessionExerciseState::setGeneration(int generation) {
    if (generation != m_generation) {
        m_generation = generation;
        emit sessionChanged();
    }
}

void WorkoutSessionExerciseState::setCachedFile(const QString &path) {
    if (path != m_cachedFile) {
        m_cachedFile = path;
        emit sessionChanged();
    }
}

void WorkoutSessionExerciseState::setVideoOutput(QObject *output) {
    if (output == m_videoOutput) {
        return;
    }
    m_videoOutput = output;
    emit videoOutputChanged();
    m_link.link(m_video.get(), m_videoOutput);
}

QString WorkoutSessionExerciseState::moveText() const {
    if (m_shown.movesToGo > 0) {
        return QStringLiteral("Move %1 of %2")
            .arg(m_shown.currentNumberExercise)
            .arg(m_shown.totalExercises);
    }
    return QStringLiteral("Last move");
}

int WorkoutSessionExerciseState::seconds() const {
    if (m_run && m_run->timer()) {
        return m_run->timer()->seconds();
    }
    return static_cast<int>(m_shown.workoutExercise.duration) + 1;
}

QString WorkoutSessionExerciseState::timerText() const {
    return toMinutesFormat(seconds());
}

bool WorkoutSessionExerciseState::isPlaying() const {
    return m_run && m_run->isRunning();
}

bool WorkoutSessionExerciseState::videoInitialized() const {
    return m_video && m_video->isInitialized();
}

bool WorkoutSessionExerciseState::videoFailed() const {
    return m_video && m_video->hasError();
}

qreal WorkoutSessionExerciseState::aspectRatio() const {
    return m_video ? m_video->aspectRatio() : 1.0;
}

void WorkoutSessionExerciseState::attached(KinuModule &module) {
    if (!m_session || !m_session->state() ||
        !std::holds_alternative<ShowExercise>(*m_session->state())) {
        return;
    }
    m_shown = std::get<ShowExercise>(*m_session->state());
    emit exerciseChanged();

    state::Container &container = module.container();
    const ExerciseData &data = m_shown.workoutExercise.exerciseData;
    const media::VideoPlayerOptions options = container.read(videoPlayerOptionsProvider);
    // The cached file when the lookup found one; otherwise the cache's own
    // download, played while it arrives, so the move's video is fetched once.
    m_video = media::videoControllerFor(
        container.read(fileCacheProvider).get(), data.exerciseVideoUrl,
        m_cachedFile.isEmpty() ? std::nullopt : std::optional<QString>(m_cachedFile), options);
    connect(m_video.get(), &media::VideoController::initializedChanged, this,
            &WorkoutSessionExerciseState::videoChanged);
    connect(m_video.get(), &media::VideoController::aspectRatioChanged, this,
            &WorkoutSessionExerciseState::videoChanged);
    connect(m_video.get(), &media::VideoController::errorChanged, this,
            &WorkoutSessionExerciseState::videoChanged);
    m_link.link(m_video.get(), m_videoOutput);

    QPointer<WorkoutSessionExerciseState> self(this);
    QPointer<KinuModule> settingsModule(&module);
    ExerciseRun::Config config{
        .durationSeconds = m_shown.workoutExercise.duration,
        .extraPresetSeconds = 1,
        .audioNameAddress = data.exerciseAudioNameUrl,
        .audioCueAddress = data.exerciseAudioCueUrl,
        .startBeforeVideoReady = true,
        .settings =
            [settingsModule] {
                return settingsModule
                           ? settingsModule->container().read(audioSettingsControllerProvider)
                           : AudioSettings{};
            },
        // The screen is replaced by the next state's on the next turn, not
        // inside the run's own timer.
        .onEnded =
            [self] {
                if (self) {
                    QMetaObject::invokeMethod(
                        self.data(),
                        [self] {
                            if (self) {
                                self->finished();
                            }
                        },
                        Qt::QueuedConnection);
                }
            },
    };
    m_run = new ExerciseRun(std::move(config), m_video, container.read(clockProvider),
                            container.read(audioSessionProvider).get(),
                            container.read(appLifecycleProvider).get(), this);
    connect(m_run, &ExerciseRun::changed, this, &WorkoutSessionExerciseState::runChanged);
    m_run->initState();
    connect(m_run->timer(), &media::StopWatchTimer::runningChanged, this,
            &WorkoutSessionExerciseState::runChanged);
    connect(m_run->timer(), &media::StopWatchTimer::secondsChanged, this,
            &WorkoutSessionExerciseState::secondsChanged);
    emit secondsChanged();
    emit runChanged();
    emit videoChanged();
}

void WorkoutSessionExerciseState::closeDialog() {
    if (KinuDialog *dialogs = KinuDialog::of(qmlEngine(this))) {
        dialogs->close();
    }
}

void WorkoutSessionExerciseState::finished() {
    if (m_session) {
        m_session->next(m_generation);
    }
}

void WorkoutSessionExerciseState::previousTapped() {
    if (m_run) {
        m_run->_restartExercise();
    }
}

void WorkoutSessionExerciseState::previousDoubleTapped() {
    if (m_run && hasPrevious()) {
        m_run->_stopTimerVideo();
        if (m_session) {
            m_session->back(m_generation);
        }
    }
}

void WorkoutSessionExerciseState::playPauseTapped() {
    if (!m_run) {
        return;
    }
    if (!isPlaying()) {
        m_run->_playTimerVideo();
    } else {
        m_run->_stopTimerVideo();
    }
}

void WorkoutSessionExerciseState::nextTapped() {
    if (m_run) {
        m_run->_stopTimerVideo();
        finished();
    }
}

void WorkoutSessionExerciseState::infoTapped() {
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

void WorkoutSessionExerciseState::soundTapped() {
    if (m_run && !m_infoMode) {
        m_run->_stopTimerVideo();
    }
}

void WorkoutSessionExerciseState::audioSettingsClosed() {
    if (m_run && !m_infoMode) {
        m_run->_playTimerVideo(true);
    }
}

void WorkoutSessionExerciseState::backTapped() {
    if (m_run) {
        m_run->_stopTimerVideo();
    }
}

void WorkoutSessionExerciseState::stayAndFinish() {
    closeDialog();
    if (m_run) {
        m_run->_playTimerVideo();
    }
}

void WorkoutSessionExerciseState::leaveAnyway() {
    closeDialog();
    if (m_session) {
        m_session->leave();
    }
}

} // namespace kinu
