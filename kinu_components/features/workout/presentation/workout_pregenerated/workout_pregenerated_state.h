#pragma once

#include "features/workout/domain/workout_category.h"
#include "features/workout/domain/workout_template.h"

namespace kinu::workout {

// What the sessions page shows: the templates recommended for the user, the
// host's categories that hold at least one template, and, only when the host
// defined no category, every template.
struct WorkoutPregeneratedState {
    QList<WorkoutTemplate> recommendedWorkouts;    // in server order
    QList<WorkoutCategory> categoriesWithWorkouts; // in the host's order
    QList<WorkoutTemplate> workouts;               // empty when the host gave categories

    bool operator==(const WorkoutPregeneratedState &) const = default;
};

} // namespace kinu::workout
