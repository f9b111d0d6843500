/*
 * Turns the session controller's latest state into what the page shows: which screen, its texts,
 * its video and the completion tiles. A listener set up on attaching stores each state, raises the
 * generation number and announces the change; the getters then work from the stored copy. User
 * actions go the other way, to the controller or the navigator. Actions for moving within the
 * session carry the generation they were made for and are dropped when it is out of date or the
 * page is already leaving.
 */
#include "features/workout/presentation/workout_exercise/session_exercises_page_model.h"

#include "companion/module_handle.h"
#include "features/workout/presentation/workout_exercise/workout_session_controller.h"
#include "features/workout/presentation/workout_exercise/workout_session_events.h"
#include "navigation/navigator.h"
#include "utils/extensions/string_extension.h"

#include <exception>
#include <variant>

#include <QtCore/QCoreApplication>

namespace kinu {

using namespace workout;

namespace {

using Screen = SessionExercisesPageModel::Screen;

// The screen of each kind of session state, by its type: a state added to the
// variant without a screen here does not compile.
constexpr Screen screenOf(const ShowPhase &) {
    return Screen::Phase;
}
constexpr Screen screenOf(const ComingUp &) {
    return Screen::ComingUp;
}
constexpr Screen screenOf(const ShowExercise &) {
    return Screen::Exercise;
}
constexpr Screen screenOf(const SessionComplete &) {
    return Screen::Complete;
}

} // namespace

SessionExercisesPageModel::~SessionExercisesPageModel() = default;

Screen SessionExercisesPageModel::screen() const {
    // The order matters: a failed start leaves no state, so it would otherwise show as None, and a
    // workout without moves shows Empty whatever kind of state it is in.
    if (m_failed) {
        return Screen::Error;
    }
    if (!m_state) {
        return Screen::None;
    }
    if (!m_hasMoves) {
        return Screen::Empty;
    }
    return std::visit([](const auto &state) { return screenOf(state); }, *m_state);
}

int SessionExercisesPageModel::seconds() const {
    // The state is tested before it is dereferenced, as nothing is stored until the listener first
    // runs. The other getters follow the same pattern and answer with an empty value when their
    // kind of state is not current.
    if (const auto *phase = m_state ? std::get_if<ShowPhase>(&*m_state) : nullptr) {
        return phase->seconds;
    }
    if (const auto *comingUp = m_state ? std::get_if<ComingUp>(&*m_state) : nullptr) {
        return comingUp->seconds;
    }
    // States other than these two, and no state at all, fall back to the controller's constant.
    return WorkoutSessionController::kSeconds;
}

QString SessionExercisesPageModel::phaseText() const {
    const auto *phase = m_state ? std::get_if<ShowPhase>(&*m_state) : nullptr;
    // The calls to arg fill the lowest-numbered place first, so block 2 of 3 reads "PHASE 2 / 3";
    // the L formats the numbers for the locale.
    return phase ? QCoreApplication::translate("WorkoutSession", "PHASE %L1 / %L2")
                       .arg(phase->currentBlock)
                       .arg(phase->totalBlocks)
                 : QString();
}

QString SessionExercisesPageModel::blockTitle() const {
    const auto *phase = m_state ? std::get_if<ShowPhase>(&*m_state) : nullptr;
    return phase ? toTitleCase(phase->block.blockName) : QString();
}

QString SessionExercisesPageModel::comingUpLabel() const {
    const auto *comingUp = m_state ? std::get_if<ComingUp>(&*m_state) : nullptr;
    if (!comingUp) {
        return {};
    }
    // Only the first exercise has nothing to rest from; any other number gives the rest label.
    return comingUp->currentNumberExercise == 1
               ? QCoreApplication::translate("WorkoutSession", "GET READY")
               : QCoreApplication::translate("WorkoutSession", "TAKE A REST");
}

QString SessionExercisesPageModel::exerciseName() const {
    const auto *comingUp = m_state ? std::get_if<ComingUp>(&*m_state) : nullptr;
    return comingUp ? comingUp->workoutExercise.exerciseData.name : QString();
}

QString SessionExercisesPageModel::exerciseVideoUrl() const {
    // Both the coming-up and the exercise state carry the video, whereas exerciseName answers only
    // for the former.
    if (const auto *comingUp = m_state ? std::get_if<ComingUp>(&*m_state) : nullptr) {
        return comingUp->workoutExercise.exerciseData.exerciseVideoUrl;
    }
    if (const auto *shown = m_state ? std::get_if<ShowExercise>(&*m_state) : nullptr) {
        return shown->workoutExercise.exerciseData.exerciseVideoUrl;
    }
    return {};
}

QString SessionExercisesPageModel::workoutName() const {
    const auto *done = m_state ? std::get_if<SessionComplete>(&*m_state) : nullptr;
    return done ? done->workout.workoutTemplateBody.workoutName.toUpper() : QString();
}

QList<CompletionTileRows::Tile> SessionExercisesPageModel::completionTilesOf() const {
    const auto *done = m_state ? std::get_if<SessionComplete>(&*m_state) : nullptr;
    if (!done) {
        return {};
    }
    const WorkoutTemplateBody &body = done->workout.workoutTemplateBody;
    const auto tile = [](const char *icon, const QString &title, const QString &value) {
        return CompletionTileRows::Tile{QString::fromLatin1(icon), title, value};
    };
    // The titles are translated at the moment the tiles are built, so the stored rows keep their
    // old language until they are built again.
    return {
        tile("assets/clock_icon.svg", QCoreApplication::translate("WorkoutSession", "Time"),
             QCoreApplication::translate("WorkoutSession", "%L1 min").arg(body.workoutDuration)),
        tile("assets/stat_icon.svg", QCoreApplication::translate("WorkoutSession", "Exercises"),
             QString::number(done->totalExercises)),
        tile("assets/icon_body.svg", QCoreApplication::translate("WorkoutSession", "Body Area"),
             body.workoutAreaOfBody),
        tile("assets/type_icon.svg", QCoreApplication::translate("WorkoutSession", "Focus"),
             body.workoutModality)};
}

void SessionExercisesPageModel::retranslate() {
    // Texts computed on demand only need the signal, but the tiles are stored and have to be
    // rebuilt.
    emit changed();
    m_completionTiles.setTiles(completionTilesOf());
}

WorkoutSessionController *SessionExercisesPageModel::controller() const {
    return module() != nullptr
               ? &module()->container().read(workoutSessionControllerProvider.notifier())
               : nullptr;
}

// A call made for generation 4 is ignored once the listener has moved on to 5, so a late second
// press on an outgoing screen cannot skip a move.
void SessionExercisesPageModel::next(int generation) {
    if (WorkoutSessionController *c =
            m_leaving || generation != m_generation ? nullptr : controller()) {
        sessionNext(*c);
    }
}

void SessionExercisesPageModel::back(int generation) {
    WorkoutSessionController *c = m_leaving || generation != m_generation ? nullptr : controller();
    // A true result means there was no earlier place to go to. The signal passes the generation
    // on, tying the question to the screen that raised it.
    if (c != nullptr && sessionBack(*c)) {
        // Nothing before this phase: leaving the session is asked first.
        emit leaveAsked(generation);
    }
}

void SessionExercisesPageModel::leave() {
    if (module() != nullptr && !m_leaving) {
        // Set before the pop, so that a repeated call cannot take away a further page; it also
        // stops next and back from reaching the controller.
        m_leaving = true;
        module()->navigator()->pop();
    }
}

void SessionExercisesPageModel::close() {
    if (module() != nullptr && !m_leaving) {
        m_leaving = true;
        // Pops twice, this page and the one beneath it, where leave() pops only this one.
        module()->navigator()->pop();
        module()->navigator()->pop();
    }
}

void SessionExercisesPageModel::attached(ModuleHandle &module) {
    // The check after this call relies on the listener having already run during it: a state still
    // empty then is taken as a sign that the controller could not be made.
    m_subscription = module.container().listen(
        workoutSessionControllerProvider,
        [this](const WorkoutSessionState *, const WorkoutSessionState &state) {
            // The state is stored first because the tiles are computed from it, and the signal
            // comes last so that whoever reacts to it finds state, generation and tiles in step.
            m_state = state;
            m_hasMoves = controller()->hasMoves();
            ++m_generation;
            m_completionTiles.setTiles(completionTilesOf());
            emit changed();
        },
        true);
    if (!m_state) {
        // The controller could not be made (a workout it cannot run): the
        // page shows the error screen, whose "GO BACK" leaves it.
        try {
            (void)module.container().read(workoutSessionControllerProvider);
        } catch (const std::exception &) {
            // Set only when the read throws; if it succeeds, the page stays on None until a state
            // arrives.
            m_failed = true;
            emit changed();
        }
    }
}

} // namespace kinu
