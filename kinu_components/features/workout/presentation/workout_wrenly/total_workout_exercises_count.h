#pragma once

#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"

namespace kinu::workout {

// The number of exercise entries of the fetched workout: the sum of its
// blocks' exercise lists, repetitions not applied; 0 while loading or on
// failure.
qint64 totalWorkoutExercisesCount(const state::AsyncValue<Workout> &workout);

inline const state::Provider<qint64> totalWorkoutExercisesCountProvider{
    "totalWorkoutExercisesCountProvider",
    [](state::Ref ref) {
        return totalWorkoutExercisesCount(ref.watch(wrenlySessionLoadingControllerProvider));
    },
    state::Lifetime::AutoDispose};

} // namespace kinu::workout
