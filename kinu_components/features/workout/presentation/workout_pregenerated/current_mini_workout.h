#pragma once

#include "features/workout/presentation/workout_pregenerated/mini_workout.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// currentMiniWorkoutProvider: the template a sessions list item stands for.
// It has no value of its own; each list provides it anew on each of its
// items (`CurrentMiniWorkout.workout: workoutTemplate` on the delegate, the
// row of the list's MiniWorkoutRows), and the item, built without arguments,
// reads `CurrentMiniWorkout.workout`. Where no list provided it, `provided` is
// false and the template is empty, so the item draws an empty card.
class CurrentMiniWorkout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CurrentMiniWorkout is provided by a sessions list to each of its items")
    QML_ATTACHED(kinu::CurrentMiniWorkout)
    Q_PROPERTY(kinu::MiniWorkout workout READ workout WRITE setWorkout NOTIFY workoutChanged)
    Q_PROPERTY(bool provided READ provided NOTIFY workoutChanged)

public:
    explicit CurrentMiniWorkout(QObject *attachee);

    static CurrentMiniWorkout *qmlAttachedProperties(QObject *attachee);

    MiniWorkout workout() const { return m_workout; }
    void setWorkout(const MiniWorkout &workout);
    bool provided() const { return m_provided; }

signals:
    void workoutChanged();

private:
    MiniWorkout m_workout;
    bool m_provided = false;
};

} // namespace kinu
