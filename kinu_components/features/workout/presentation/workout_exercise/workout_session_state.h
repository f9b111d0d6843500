#pragma once

#include "features/workout/domain/workout.h"

#include <variant>

namespace kinu::workout {

// The four screens of a running workout, as value records. `seconds` is the
// length of the phase and coming-up count-downs (they run one second more).

// The phase screen that opens a block.
struct ShowPhase {
    int seconds = 5;
    int currentBlock = 1; // 1-based position in the workout's block list
    int totalBlocks = 0;  // empty blocks included
    WorkoutBlock block;
    bool operator==(const ShowPhase &) const = default;
};

// The pause before a move.
struct ComingUp {
    int seconds = 5;
    WorkoutExercise workoutExercise;
    Workout workout;
    int currentNumberExercise = 1;
    int totalExercises = 0;
    bool operator==(const ComingUp &) const = default;
};

// The move itself.
struct ShowExercise {
    WorkoutExercise workoutExercise;
    Workout workout;
    int movesToGo = 0; // 0 on the last move
    int currentNumberExercise = 1;
    int totalExercises = 0;
    QString currentBlocName;
    bool operator==(const ShowExercise &) const = default;
};

// The completion screen; it does not count down.
struct SessionComplete {
    int seconds = 5;
    Workout workout;
    int totalExercises = 0;
    bool operator==(const SessionComplete &) const = default;
};

using WorkoutSessionState = std::variant<ShowPhase, ComingUp, ShowExercise, SessionComplete>;

} // namespace kinu::workout
