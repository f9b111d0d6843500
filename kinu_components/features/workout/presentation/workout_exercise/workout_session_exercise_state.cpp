/*
 * Runs the exercise screen for one move. attached() copies the page's ShowExercise state into
 * m_shown and starts a run from it; the texts read that copy, so they stay the same when the page
 * moves on. The end of the run and the next button both arrive at finished(), which hands the page
 * the generation this screen was made for. The session and the cached file must be set before
 * attached(), where the run is configured.
 */
#include "features/workout/presentation/workout_exercise/workout_session_exercise_state.h"

#include "common_widgets/kinu_dialog.h"
#include "companion/module_handle.h"
#include "features/exercise_run/exercise_run.h"
#include "features/workout/presentation/workout_exercise/audio_settings_controller.h"
#include "features/workout/presentation/workout_exercise/session_exercises_page_model.h"
#include "kinu_media/stop_watch_timer.h"

#include <QtCore/QCoreApplication>

namespace kinu {

using namespace workout;

WorkoutSessionExerciseState::WorkoutSessionExerciseState(QObject *parent)
    : ExerciseRunState(parent) {}

WorkoutSessionExerciseState::~WorkoutSessionExerciseState() = default;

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

QString WorkoutSessionExerciseState::moveText() const {
    // Decided by movesToGo: move 3 of 7 has 4 to go and gives "Move 3 of 7", while move 7 has 0
    // and gives "Last move", as does the sole move of a one-move workout.
    if (m_shown.movesToGo > 0) {
        return QCoreApplication::translate("WorkoutSession", "Move %L1 of %L2")
            .arg(m_shown.currentNumberExercise)
            .arg(m_shown.totalExercises);
    }
    return QCoreApplication::translate("WorkoutSession", "Last move");
}

// A 30-second move is preset to 31; the added second matches extraPresetSeconds in attached().
int WorkoutSessionExerciseState::presetSeconds() const {
    return static_cast<int>(m_shown.workoutExercise.duration) + 1;
}

void WorkoutSessionExerciseState::attached(ModuleHandle &module) {
    // Without a session that shows an exercise no run is started here, so the handlers that drive
    // the run test run() first.
    if (!m_session || !m_session->state() ||
        !std::holds_alternative<ShowExercise>(*m_session->state())) {
        return;
    }
    // Filled before the run starts, since the run's duration and addresses, and presetSeconds(),
    // come from it.
    m_shown = std::get<ShowExercise>(*m_session->state());
    emit exerciseChanged();

    const ExerciseData &data = m_shown.workoutExercise.exerciseData;
    QPointer<WorkoutSessionExerciseState> self(this);
    QPointer<ModuleHandle> settingsModule(&module);
    ExerciseRun::Config config{
        .durationSeconds = m_shown.workoutExercise.duration,
        .extraPresetSeconds = 1,
        .audioNameAddress = data.exerciseAudioNameUrl,
        .audioCueAddress = data.exerciseAudioCueUrl,
        .startBeforeVideoReady = true,
        .settings =
            [settingsModule] {
                // Looked up at each call, so the run gets the settings of that moment, or defaults
                // once the module is gone.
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
    // The cached file when the lookup found one; otherwise the cache's own
    // download, played while it arrives, so the move's video is fetched once.
    startRun(module, data.exerciseVideoUrl, m_cachedFile, std::move(config));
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
    if (run()) {
        run()->_restartExercise();
    }
}

void WorkoutSessionExerciseState::previousDoubleTapped() {
    // On move 1 the double tap leaves the run untouched, as this test comes before the stop.
    if (run() && hasPrevious()) {
        run()->_stopTimerVideo();
        if (m_session) {
            m_session->back(m_generation);
        }
    }
}

void WorkoutSessionExerciseState::nextTapped() {
    if (run()) {
        run()->_stopTimerVideo();
        finished();
    }
}

void WorkoutSessionExerciseState::backTapped() {
    if (run()) {
        run()->_stopTimerVideo();
    }
}

void WorkoutSessionExerciseState::stayAndFinish() {
    closeDialog();
    if (run()) {
        run()->_playTimerVideo();
    }
}

// Calls leave() rather than next(), so the completion screen, where the workout is counted, is not
// reached.
void WorkoutSessionExerciseState::leaveAnyway() {
    closeDialog();
    if (m_session) {
        m_session->leave();
    }
}

} // namespace kinu
