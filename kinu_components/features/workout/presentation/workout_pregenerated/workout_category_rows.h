#pragma once

#include "features/workout/presentation/workout_pregenerated/mini_workout_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout_category.h"
#endif

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The categories of the sessions page in the host's order: each its name and
// the rows of its templates (`workouts`, a MiniWorkoutRows).
class WorkoutCategoryRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the sessions page")

public:
    struct Category {
        QString name;
        MiniWorkoutRows *workouts = nullptr; // a child of this model
    };

    enum Role {
        NameRole = Qt::UserRole + 1,
        WorkoutsRole, // MiniWorkoutRows
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the categories; nothing happens when they are the same.
    void setCategories(const QList<workout::WorkoutCategory> &categories);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<workout::WorkoutCategory> m_source;
    QList<Category> m_categories;
};

} // namespace kinu
