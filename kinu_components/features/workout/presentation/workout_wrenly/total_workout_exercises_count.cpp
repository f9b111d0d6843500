/*
 * Adds up the exercise lists block by block, so blocks of 3 and 4 entries give 7; a workout that
 * is loading again counts as 0.
 */
#include "features/workout/presentation/workout_wrenly/total_workout_exercises_count.h"

namespace kinu::workout {

qint64 totalWorkoutExercisesCount(const state::AsyncValue<Workout> &workout) {
    if (workout.isLoading() || workout.hasError() || !workout.hasValue()) {
        return 0;
    }
    qint64 count = 0;
    for (const WorkoutBlock &block : workout.value().workoutTemplateBody.workoutBlocks) {
        count += block.workoutExercises.size();
    }
    return count;
}

} // namespace kinu::workout
