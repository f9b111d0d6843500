#include "features/workout/presentation/workout_pregenerated/mini_workout_rows.h"

#include "utils/extensions/id_text.h"

namespace kinu {

MiniWorkout MiniWorkoutRows::rowOf(const workout::WorkoutTemplate &workoutTemplate) {
    return {idText(workoutTemplate.id), workoutTemplate.name, workoutTemplate.linkToImage,
            QString::number(workoutTemplate.duration) + QStringLiteral(" min"),
            workoutTemplate.description};
}

void MiniWorkoutRows::setTemplates(const QList<workout::WorkoutTemplate> &templates) {
    QList<MiniWorkout> rows;
    rows.reserve(templates.size());
    for (const workout::WorkoutTemplate &t : templates) {
        rows.push_back(rowOf(t));
    }
    if (rows == m_rows) {
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MiniWorkoutRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant MiniWorkoutRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || role != WorkoutTemplateRole) {
        return {};
    }
    return QVariant::fromValue(m_rows[index.row()]);
}

QHash<int, QByteArray> MiniWorkoutRows::roleNames() const {
    return {{WorkoutTemplateRole, "workoutTemplate"}};
}

} // namespace kinu
