#pragma once

#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_state.h"

#include <kinu_state/kinu_state.h>

namespace kinu::workout {

// The ready-made sessions of the user: the recommended templates, then all
// templates, asked one after the other; with the host's categories, each
// category gets the templates sharing a tag with it (as exact text), a
// category without one is left out and so is a template matching none.
// Built again when the host sends new categories or a new user id.
class WorkoutPregeneratedController : public state::AsyncNotifier<WorkoutPregeneratedState> {
public:
    QCoro::Task<WorkoutPregeneratedState> build() override;

    // The categories of `categories` that share a tag with some of
    // `templates`, each holding exactly those templates, in server order
    // (whatever templates the host put into a category are replaced).
    static QList<WorkoutCategory> categoriesWithWorkouts(const QList<WorkoutCategory> &categories,
                                                         const QList<WorkoutTemplate> &templates);
};

inline const state::AsyncNotifierProvider<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider{"workoutPregeneratedControllerProvider",
                                          state::Lifetime::AutoDispose};

} // namespace kinu::workout
