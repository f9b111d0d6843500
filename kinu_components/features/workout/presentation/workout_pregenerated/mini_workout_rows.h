#pragma once

#include "features/workout/presentation/workout_pregenerated/mini_workout.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout_template.h"
#endif

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The ready-made sessions of one list on the sessions page, one row per
// template in the list's order; each row is the template as its item draws
// it (`workoutTemplate`, a miniWorkout).
class MiniWorkoutRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the sessions page")

public:
    enum Role {
        WorkoutTemplateRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    // The row of `workoutTemplate`; its picture comes resolved from the
    // workout repository.
    static MiniWorkout rowOf(const workout::WorkoutTemplate &workoutTemplate);

    // Replaces the rows; nothing happens when they are the same.
    void setTemplates(const QList<workout::WorkoutTemplate> &templates);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<MiniWorkout> m_rows;
};

} // namespace kinu
