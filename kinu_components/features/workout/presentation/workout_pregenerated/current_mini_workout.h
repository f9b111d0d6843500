#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlEngine>

namespace kinu {

// currentMiniWorkoutProvider: the template a sessions list item stands for.
// It has no value of its own; each list provides it anew on each of its
// items (`CurrentMiniWorkout.workout: modelData` on the delegate), and the
// item, built without arguments, reads `CurrentMiniWorkout.workout`. Where no
// list provided it, `provided` is false and the template is empty, so the
// item draws an empty card.
//
// The template is a row of the sessions page's companion:
// { id, name, image, durationText, description }.
class CurrentMiniWorkout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CurrentMiniWorkout is provided by a sessions list to each of its items")
    QML_ATTACHED(kinu::CurrentMiniWorkout)
    Q_PROPERTY(QVariantMap workout READ workout WRITE setWorkout NOTIFY workoutChanged)
    Q_PROPERTY(bool provided READ provided NOTIFY workoutChanged)

public:
    explicit CurrentMiniWorkout(QObject *attachee);

    static CurrentMiniWorkout *qmlAttachedProperties(QObject *attachee);

    QVariantMap workout() const { return m_workout; }
    void setWorkout(const QVariantMap &workout);
    bool provided() const { return m_provided; }

signals:
    void workoutChanged();

private:
    QVariantMap m_workout;
    bool m_provided = false;
};

} // namespace kinu
