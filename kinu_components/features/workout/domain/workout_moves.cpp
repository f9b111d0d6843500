/*
 * Counts the moves of a workout block by block, stopping as soon as the total would pass the cap.
 */
#include "features/workout/domain/workout_moves.h"

namespace kinu::workout {

qint64 workoutMoveCount(const QList<WorkoutBlock> &blocks) {
    constexpr qint64 kBeyond = kMaxWorkoutMoves + 1;
    qint64 moves = 0;
    for (const WorkoutBlock &block : blocks) {
        const qint64 exercises = block.workoutExercises.size();
        // Skipping empty blocks also keeps the division below from dividing by zero.
        if (block.numberOfRepetitions <= 0 || exercises == 0) {
            continue;
        }
        // Compared before multiplying: the repetitions may be any integer.
        if (block.numberOfRepetitions > (kBeyond - moves) / exercises) {
            // With 5 exercises and no moves yet, 1001 / 5 = 200, so 201 repetitions end here.
            return kBeyond;
        }
        moves += block.numberOfRepetitions * exercises;
    }
    return moves;
}

} // namespace kinu::workout
