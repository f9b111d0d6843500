#pragma once

#include "features/workout/domain/workout_block.h"

namespace kinu::workout {

// The most moves a workout may play. A session lays its moves out one by one
// (each block's exercises, as often as the block says), so a count beyond any
// real session, such as 2,000,000,000 repetitions of a block, would take all
// memory; such a workout is refused as an invalid one.
inline constexpr qint64 kMaxWorkoutMoves = 1000;

// How many moves `blocks` play, counted without overflow and only as far as
// one past kMaxWorkoutMoves: any larger count is kMaxWorkoutMoves + 1.
qint64 workoutMoveCount(const QList<WorkoutBlock> &blocks);

} // namespace kinu::workout
