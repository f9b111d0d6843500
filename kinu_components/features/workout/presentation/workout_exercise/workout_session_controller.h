#pragma once

#include "features/workout/presentation/workout_exercise/workout_session_state.h"

#include <kinu_state/kinu_state.h>

namespace kinu::workout {

// Runs a workout: lays its blocks out as one flat sequence of moves (each
// block's exercises, block by block, repeated as often as the block says),
// keeps the position in it and says which screen to show. Blocks are known by
// their names: the current block is the first one named like the current
// move's block. Made anew for every session (the provider is auto-disposed).
//
// A workout without any move leaves no current move or block: every
// operation then does nothing (`hasMoves` is false) and nothing is counted.
// One of more than kMaxWorkoutMoves moves fails the build.
class WorkoutSessionController : public state::Notifier<WorkoutSessionState> {
public:
    static constexpr int kSeconds = 5;

    WorkoutSessionState build() override;

    void setWorkoutExcercices();
    void showPhase();
    void showComingUp();
    void showExercise();
    // One move forward: the phase screen when the move opens another block,
    // the coming-up pause otherwise; nothing past the last move.
    void setNextExercise();
    // One move back, shown at once; nothing before the first move.
    void setPreviousExercise();
    // The completion screen; counts the workout as completed, once.
    void showSuccess();

    bool hasMoves() const { return !workoutExercises.isEmpty(); }
    WorkoutSessionState current() const { return state(); }

    Workout workout;
    QList<WorkoutExercise> workoutExercises;
    int totalExercises = 0;
    int totalBlocks = 0;
    int currentIndex = 0;
    WorkoutExercise currentExercise;
    WorkoutBlock currentWorkoutBloc;
    int currentBlock = 0;
    int currentNumberExercise = 0;
    int movesToGo = 0;

private:
    void moveTo(int index);

    bool m_completed = false;
};

inline const state::NotifierProvider<WorkoutSessionController> workoutSessionControllerProvider{
    "workoutSessionControllerProvider", state::Lifetime::AutoDispose};

} // namespace kinu::workout
