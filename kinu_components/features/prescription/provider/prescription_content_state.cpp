/*
 * Plays one prescribed exercise and leads to its neighbours. The exercise, cached file and index
 * are inputs that must be set before componentComplete(); attached() builds the run from them and
 * subscribes to the previous neighbour. The end of the run and a tap on next meet in finished(),
 * which either emits finishedActionRequested or looks up the next neighbour and asks for its
 * preview. Going back uses the stored previous neighbour and replaces the route.
 */
#include "features/prescription/provider/prescription_content_state.h"

#include "companion/module_handle.h"
#include "features/exercise_run/exercise_run.h"
#include "features/prescription/provider/next_prescription_provider.h"
#include "features/prescription/provider/prescription_audio_settings_controller.h"
#include "features/prescription/provider/previous_prescription_provider.h"
#include "kinu_media/stop_watch_timer.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"

namespace kinu {

PrescriptionContentState::PrescriptionContentState(QObject *parent)
    : ExerciseRunState(parent) {}

PrescriptionContentState::~PrescriptionContentState() = default;

PrescribedExerciseValue PrescriptionContentState::prescribedExercise() const {
    // m_exercise holds a record even before one is set, so the flag tells a real exercise from the
    // default.
    return m_hasExercise ? PrescribedExerciseValue(m_exercise) : PrescribedExerciseValue();
}

void PrescriptionContentState::setPrescribedExercise(const PrescribedExerciseValue &exercise) {
    // Refusing empty values keeps the dereference below valid; it also means an exercise once set
    // cannot be cleared.
    if (m_complete || exercise.isEmpty()) {
        return;
    }
    m_exercise = *exercise.exercise();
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
    // A negative index stands for none: -1 becomes nullopt, while 0 is kept as an index.
    const std::optional<int> next = index >= 0 ? std::optional<int>(index) : std::nullopt;
    if (!m_complete && next != m_currentIndex) {
        m_currentIndex = next;
        emit currentIndexChanged();
    }
}

void PrescriptionContentState::setHasFinishedAction(bool has) {
    // Not tied to m_complete, since finished() reads the flag only when it is called.
    if (has != m_hasFinishedAction) {
        m_hasFinishedAction = has;
        emit hasFinishedActionChanged();
    }
}

QStringList PrescriptionContentState::instructions() const {
    QStringList labels;
    for (const ExerciseCue &cue : m_exercise.exerciseCues) {
        labels.push_back(cue.label);
    }
    return labels;
}

int PrescriptionContentState::presetSeconds() const {
    return static_cast<int>(m_exercise.recommendedDuration);
}

// The exercise, its video file and its index are fixed from here on, with or
// without a module.
void PrescriptionContentState::componentComplete() {
    // Set before the base call, so nothing that call triggers can still change the inputs.
    m_complete = true;
    ModuleCompanion::componentComplete();
}

void PrescriptionContentState::attached(ModuleHandle &module) {
    state::Container &container = module.container();
    // The callbacks below hold QPointers, which turn null when their object is destroyed: a late
    // call then yields default settings or does nothing.
    QPointer<PrescriptionContentState> self(this);
    QPointer<ModuleHandle> settingsModule(&module);
    ExerciseRun::Config config{
        .durationSeconds = m_exercise.recommendedDuration,
        .audioNameAddress = m_exercise.exerciseAudioName,
        .audioCueAddress = m_exercise.exerciseAudioCue,
        .settings =
            [settingsModule] {
                // Read anew on each call, so a setting changed during the run is seen the next
                // time it is asked for.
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
    startRun(module, m_exercise.exerciseVideo, m_cachedFile, std::move(config));

    // The id and index together key the neighbour lookup, and the next neighbour is looked up with
    // the same pair.
    const PrescriptionPosition position{m_exercise.id, m_currentIndex};
    m_previousSubscription = container.listen(
        previousPrescriptionProvider(position),
        [this](const PrescriptionNeighbour *, const PrescriptionNeighbour &previous) {
            m_previous = {previous.index, previous.exercise};
            emit previousChanged();
        },
        true);
}

void PrescriptionContentState::_playTimerVideo(bool restart) {
    if (run()) {
        run()->_playTimerVideo(restart);
    }
}

void PrescriptionContentState::_stopTimerVideo() {
    if (run()) {
        run()->_stopTimerVideo();
    }
}

void PrescriptionContentState::_restartExercise() {
    if (run()) {
        run()->_restartExercise();
    }
}

void PrescriptionContentState::previousTapped() {
    // A single tap stays on this exercise; only the double tap leaves it.
    _restartExercise();
}

void PrescriptionContentState::previousDoubleTapped() {
    if (hasPrevious()) {
        _goToPreviousPrescription();
    }
}

void PrescriptionContentState::nextTapped() {
    // finished() does not touch the run itself, so the run is stopped here first.
    _stopTimerVideo();
    finished();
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
    // Read on demand, unlike the previous neighbour, which a subscription keeps in m_previous.
    const PrescriptionNeighbour next = module()->container().read(
        nextPrescriptionProvider(PrescriptionPosition{m_exercise.id, m_currentIndex}));
    // If either part is absent, no preview is requested.
    if (next.index && next.exercise) {
        emit previewRequested(*next.index, PrescribedExerciseValue(*next.exercise));
    }
}

void PrescriptionContentState::_goToPreviousPrescription() {
    // Both parts are dereferenced below, so an index without an exercise is not enough to go back.
    if (module() == nullptr || !m_previous.index || !m_previous.exercise) {
        return;
    }
    module()->navigator()->replace(
        Routes::prescriptionRoute(*m_previous.index, m_previous.exercise->id));
}

} // namespace kinu
