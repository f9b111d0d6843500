/*
 * Turns workout templates into rows of display text and serves them to QML through a single role.
 * setTemplates converts the whole list with rowOf and compares the outcome with the rows already
 * held, so views are reset only when something they draw has changed; the table kRoles then
 * answers rowCount, data and roleNames from m_rows.
 */
#include "features/workout/presentation/workout_pregenerated/mini_workout_rows.h"

#include "utils/extensions/id_text.h"
#include "utils/helpers/row_roles.h"

#include <QtCore/QCoreApplication>

namespace kinu {

namespace {

const RowRoles<MiniWorkout, 1> kRoles(std::array<RowRole<MiniWorkout>, 1>{{
    {MiniWorkoutRows::WorkoutTemplateRole, "workoutTemplate",
     [](const MiniWorkout &row) -> QVariant {
         return QVariant::fromValue(row);
     }},
}});

} // namespace

MiniWorkout MiniWorkoutRows::rowOf(const workout::WorkoutTemplate &workoutTemplate) {
    // %L1 writes the number in the default locale's form, so a duration of 15 gives "15 min" in
    // English.
    return {idText(workoutTemplate.id), workoutTemplate.name, workoutTemplate.linkToImage,
            QCoreApplication::translate("MiniWorkout", "%L1 min").arg(workoutTemplate.duration),
            workoutTemplate.description};
}

void MiniWorkoutRows::setTemplates(const QList<workout::WorkoutTemplate> &templates) {
    QList<MiniWorkout> rows;
    rows.reserve(templates.size());
    for (const workout::WorkoutTemplate &t : templates) {
        rows.push_back(rowOf(t));
    }
    // The rows are compared after translation, so the same templates in another language still
    // reset the model.
    if (rows == m_rows) {
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MiniWorkoutRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_rows, parent);
}

QVariant MiniWorkoutRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_rows, index, role);
}

QHash<int, QByteArray> MiniWorkoutRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
