/*
 * Turns the fetched workout into a flat list of moves and walks an index along it. build() takes
 * the workout, lays out the moves and returns the first phase screen. After that a step forward or
 * back goes through moveTo(), which derives the exercise, block and counters from the index, and
 * then a show method publishes them as a new state. The show methods only copy these fields, so
 * moveTo() has to run before them.
 */
#include "features/workout/presentation/workout_exercise/workout_session_controller.h"

#include "features/workout/domain/workout_moves.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "persistence/usage_data_manager.h"

#include <stdexcept>
#include <string>

namespace kinu::workout {

WorkoutSessionState WorkoutSessionController::build() {
    // Read once: the session runs the workout the overview showed, even if
    // the fetch is made again later.
    const state::AsyncValue<Workout> fetched = ref().read(wrenlySessionLoadingControllerProvider);
    const Workout *value = fetched.valueOrNull();
    // Without a fetched value an empty workout is used: no moves are laid out, hasMoves() stays
    // false and the show methods leave the state alone.
    workout = value != nullptr ? *value : Workout{};
    totalBlocks = static_cast<int>(workout.workoutTemplateBody.workoutBlocks.size());
    setWorkoutExcercices();
    return ShowPhase{.seconds = kSeconds,
                     .currentBlock = currentBlock,
                     .totalBlocks = totalBlocks,
                     .block = currentWorkoutBloc};
}

void WorkoutSessionController::setWorkoutExcercices() {
    workoutExercises.clear();
    const QList<WorkoutBlock> &blocks = workout.workoutTemplateBody.workoutBlocks;
    // The reader already refuses such a workout; one that comes another way
    // fails the session (its page offers the way back) before any move is
    // laid out.
    if (workoutMoveCount(blocks) > kMaxWorkoutMoves) {
        throw std::runtime_error("a workout of more than " + std::to_string(kMaxWorkoutMoves) +
                                 " moves");
    }
    // A block A with 2 exercises and 3 repetitions, then B with 1 exercise and 1 repetition, give
    // 6 + 1 = 7 moves, in the order a1 a2 a1 a2 a1 a2 b1. Zero repetitions or no exercises add
    // nothing.
    for (const WorkoutBlock &block : blocks) {
        for (qint64 round = 0; round < block.numberOfRepetitions; ++round) {
            for (const WorkoutExercise &exercise : block.workoutExercises) {
                // The block's name is stamped on the copy because moveTo() and setNextExercise()
                // later know a move's block only by it.
                workoutExercises.push_back(exercise.copyWith({.blockName = block.blockName}));
            }
        }
    }
    if (workoutExercises.isEmpty()) {
        return;
    }
    // Set before moveTo(), which subtracts from it to get movesToGo.
    totalExercises = static_cast<int>(workoutExercises.size());
    // The first move's block, which is the first block unless that one is
    // empty: an empty block gets no phase screen, the opening one included.
    moveTo(0);
}

void WorkoutSessionController::showPhase() {
    if (!hasMoves()) {
        return;
    }
    setState(ShowPhase{.seconds = kSeconds,
                       .currentBlock = currentBlock,
                       .totalBlocks = totalBlocks,
                       .block = currentWorkoutBloc});
}

void WorkoutSessionController::showComingUp() {
    if (!hasMoves()) {
        return;
    }
    setState(ComingUp{.seconds = kSeconds,
                      .workoutExercise = currentExercise,
                      .workout = workout,
                      .currentNumberExercise = currentNumberExercise,
                      .totalExercises = totalExercises});
}

void WorkoutSessionController::showExercise() {
    if (!hasMoves()) {
        return;
    }
    setState(ShowExercise{.workoutExercise = currentExercise,
                          .workout = workout,
                          .movesToGo = movesToGo,
                          .currentNumberExercise = currentNumberExercise,
                          .totalExercises = totalExercises,
                          .currentBlocName = currentWorkoutBloc.blockName});
}

// The index must lie within workoutExercises. With 7 moves, index 6 gives currentNumberExercise 7
// and movesToGo 0, which is how the last move is recognised.
void WorkoutSessionController::moveTo(int index) {
    currentIndex = index;
    currentExercise = workoutExercises.at(index);
    const QList<WorkoutBlock> &blocks = workout.workoutTemplateBody.workoutBlocks;
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks.at(i).blockName == currentExercise.blockName) {
            currentBlock = i + 1;
            currentWorkoutBloc = blocks.at(i);
            break;
        }
    }
    currentNumberExercise = currentIndex + 1;
    movesToGo = totalExercises - currentNumberExercise;
}

void WorkoutSessionController::setNextExercise() {
    // Also true for an empty list, where 0 + 1 >= 0, so no separate hasMoves() test is needed.
    if (currentIndex + 1 >= workoutExercises.size()) {
        return;
    }
    // Compared before moveTo() overwrites currentExercise. Repeated rounds of a block share its
    // name, so no phase screen comes between them.
    const bool blockChanged =
        workoutExercises.at(currentIndex + 1).blockName != currentExercise.blockName;
    moveTo(currentIndex + 1);
    if (blockChanged) {
        showPhase();
    } else {
        showComingUp();
    }
}

void WorkoutSessionController::setPreviousExercise() {
    if (currentIndex == 0 || !hasMoves()) {
        return;
    }
    moveTo(currentIndex - 1);
    // Going back skips the phase and coming-up screens, even into the block before.
    showExercise();
}

void WorkoutSessionController::showSuccess() {
    if (!hasMoves()) {
        return;
    }
    setState(
        SessionComplete{.seconds = kSeconds, .workout = workout, .totalExercises = totalExercises});
    // A second end (a tap racing the end hook) counts nothing more.
    if (!m_completed) {
        m_completed = true;
        ref().read(usageDataManagerProvider.notifier()).incrementWorkoutsCompleted();
    }
}

} // namespace kinu::workout
