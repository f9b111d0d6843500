/*
 * Attaches a mini workout to a QML object through an instance that has the attachee as its parent.
 */
#include "features/workout/presentation/workout_pregenerated/current_mini_workout.h"

namespace kinu {

CurrentMiniWorkout::CurrentMiniWorkout(QObject *attachee)
    : QObject(attachee) {}

CurrentMiniWorkout *CurrentMiniWorkout::qmlAttachedProperties(QObject *attachee) {
    return new CurrentMiniWorkout(attachee);
}

void CurrentMiniWorkout::setWorkout(const MiniWorkout &workout) {
    // The first call always notifies, even when the workout equals the default one.
    if (m_provided && workout == m_workout) {
        return;
    }
    m_workout = workout;
    m_provided = true;
    emit workoutChanged();
}

} // namespace kinu
