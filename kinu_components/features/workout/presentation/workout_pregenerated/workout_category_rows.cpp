#include "features/workout/presentation/workout_pregenerated/workout_category_rows.h"

namespace kinu {

void WorkoutCategoryRows::setCategories(const QList<workout::WorkoutCategory> &categories) {
    if (categories == m_source) {
        return;
    }
    beginResetModel();
    for (const Category &category : m_categories) {
        category.workouts->deleteLater();
    }
    m_categories.clear();
    for (const workout::WorkoutCategory &category : categories) {
        auto *workouts = new MiniWorkoutRows(this);
        workouts->setTemplates(category.workoutTemplates);
        m_categories.push_back({category.name, workouts});
    }
    m_source = categories;
    endResetModel();
}

int WorkoutCategoryRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_categories.size());
}

QVariant WorkoutCategoryRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_categories.size()) {
        return {};
    }
    const Category &category = m_categories[index.row()];
    switch (role) {
    case NameRole:
        return category.name;
    case WorkoutsRole:
        return QVariant::fromValue(category.workouts);
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkoutCategoryRows::roleNames() const {
    return {{NameRole, "name"}, {WorkoutsRole, "workouts"}};
}

} // namespace kinu
