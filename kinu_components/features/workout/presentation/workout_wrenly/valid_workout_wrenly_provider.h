#pragma once

#include "features/workout/presentation/workout_wrenly/wrenly_session_input_controller.h"

namespace kinu::workout {

// Whether the answers allow a workout to be built: at least as many selected
// choices, over all questions, as there are questions. With three
// single-choice questions of four, one piece of equipment at least is needed,
// unless none is offered: the equipment question then counts as answered with
// none. Without questions (loading or failed) it is false.
bool validWorkoutWrenly(const QList<WorkoutQuestion> &questions);

inline const state::Provider<bool> validWorkoutWrenlyProvider{
    "validWorkoutWrenlyProvider",
    [](state::Ref ref) {
        const auto value = ref.watch(wrenlySessionInputControllerProvider);
        const QList<WorkoutQuestion> *questions = value.valueOrNull();
        return validWorkoutWrenly(questions != nullptr ? *questions : QList<WorkoutQuestion>());
    },
    state::Lifetime::AutoDispose};

} // namespace kinu::workout
