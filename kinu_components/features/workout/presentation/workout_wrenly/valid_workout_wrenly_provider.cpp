#include "features/workout/presentation/workout_wrenly/valid_workout_wrenly_provider.h"

namespace kinu::workout {

bool validWorkoutWrenly(const QList<WorkoutQuestion> &questions) {
    qsizetype selected = 0;
    for (const WorkoutQuestion &q : questions) {
        selected += q.answerCount();
    }
    // No questions (loading or failed) allow nothing to be built.
    return !questions.isEmpty() && selected >= questions.size();
}

} // namespace kinu::workout
