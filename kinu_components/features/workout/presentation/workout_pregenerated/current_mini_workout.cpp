#include "current_mini_workout.h"

#include <QtCore/QTimer>

namespace kinu {

CurrentMiniWorkout::CurrentMiniWorkout(QObject *attachee)
    : QObject(attachee) {}

CurrentMiniWorkout *CurrentMiniWorkout::qmlAttachedProperties(QObject *attachee) {
    return new CurrentMiniWorkout(attachee);
}

QVariantMap CurrentMiniWorkout::workout() const {
    // Bindings of one item are set up in no fixed order, so the item's read
    // may come before the list's value: whether it was provided is judged on
    // the next turn, once the item is complete.
    if (!m_provided && !m_checkQueued) {
        m_checkQueued = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_provided) {
                qmlWarning(parent()) << "currentMiniWorkoutProvider was read outside a sessions "
                                        "list, which provides it to each of its items";
            }
        });
    }
    return m_workout;
}

void CurrentMiniWorkout::setWorkout(const QVariantMap &workout) {
    if (m_provided && workout == m_workout) {
        return;
    }
    m_workout = workout;
    m_provided = true;
    emit workoutChanged();
}

} // namespace kinu
