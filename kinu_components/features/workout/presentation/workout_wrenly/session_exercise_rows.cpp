#include "features/workout/presentation/workout_wrenly/session_exercise_rows.h"

namespace kinu {

SessionExerciseRows::SessionExerciseRows(QList<Exercise> exercises, QObject *parent)
    : QAbstractListModel(parent)
    , m_exercises(std::move(exercises)) {}

int SessionExerciseRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_exercises.size());
}

QVariant SessionExerciseRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_exercises.size()) {
        return {};
    }
    const Exercise &exercise = m_exercises[index.row()];
    switch (role) {
    case NameRole:
        return exercise.name;
    case ImageUrlRole:
        return exercise.imageUrl;
    case VideoUrlRole:
        return exercise.videoUrl;
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionExerciseRows::roleNames() const {
    return {{NameRole, "name"}, {ImageUrlRole, "imageUrl"}, {VideoUrlRole, "videoUrl"}};
}

} // namespace kinu
