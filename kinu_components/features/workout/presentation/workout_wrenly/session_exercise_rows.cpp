/*
 * Serves a list of exercises, fixed at construction, to QML as a read-only list model. The
 * QAbstractListModel overrides hold no logic of their own: each passes its call to the shared
 * table kRoles, along with m_exercises where the rows matter.
 */
#include "features/workout/presentation/workout_wrenly/session_exercise_rows.h"

#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Exercise = SessionExerciseRows::Exercise;

// A new role needs an entry here besides its enum value, and a larger size argument: the role, its
// QML name and the getter.
const RowRoles<Exercise, 3> kRoles({{
    {SessionExerciseRows::NameRole, "name",
     [](const Exercise &exercise) -> QVariant {
         return exercise.name;
     }},
    {SessionExerciseRows::ImageUrlRole, "imageUrl",
     [](const Exercise &exercise) -> QVariant {
         return exercise.imageUrl;
     }},
    {SessionExerciseRows::VideoUrlRole, "videoUrl",
     [](const Exercise &exercise) -> QVariant {
         return exercise.videoUrl;
     }},
}});

} // namespace

SessionExerciseRows::SessionExerciseRows(QList<Exercise> exercises, QObject *parent)
    : QAbstractListModel(parent)
    , m_exercises(std::move(exercises)) {}

int SessionExerciseRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_exercises, parent);
}

QVariant SessionExerciseRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_exercises, index, role);
}

QHash<int, QByteArray> SessionExerciseRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
