#include "valid_workout_wrenly_provider.h"

namespace kinu::workout {

bool validWorkoutWrenly(const QList<WorkoutQuestion> &questions) {
    qsizetype selected = 0;
    for (const WorkoutQuestion &q : questions) {
        for (const QuestionAnswer &a : q.answers) {
            selected += a.selected ? 1 : 0;
        }
    }
    // No questions (loading or failed) allow nothing to be built.
    return !questions.isEmpty() && selected >= questions.size();
}

} // namespace kinu::workout
