/*
 * Serves the workout categories as a list model in which each row carries a nested
 * MiniWorkoutRows. setCategories rebuilds every row with a new child model and remembers its input
 * in m_source, while kRoles hands out the name and the nested model.
 */
#include "features/workout/presentation/workout_pregenerated/workout_category_rows.h"

#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Category = WorkoutCategoryRows::Category;

const RowRoles<Category, 2> kRoles({{
    {WorkoutCategoryRows::NameRole, "name",
     [](const Category &category) -> QVariant {
         return category.name;
     }},
    {WorkoutCategoryRows::WorkoutsRole, "workouts",
     [](const Category &category) -> QVariant {
         return QVariant::fromValue(category.workouts);
     }},
}});

} // namespace

void WorkoutCategoryRows::setCategories(const QList<workout::WorkoutCategory> &categories) {
    // The input is compared with the last input, as the built rows hold only names and pointers
    // and could not show a changed template.
    if (categories == m_source) {
        return;
    }
    beginResetModel();
    for (const Category &category : m_categories) {
        // deleteLater keeps the old nested models alive until the event loop runs again, so a
        // delegate still bound to one during the reset does not read a destroyed object.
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
    return kRoles.rowCount(m_categories, parent);
}

QVariant WorkoutCategoryRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_categories, index, role);
}

QHash<int, QByteArray> WorkoutCategoryRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
