#include "features/workout/presentation/workout_wrenly/session_block_rows.h"

namespace kinu {

void SessionBlockRows::setBlocks(const QList<workout::WorkoutBlock> &blocks) {
    if (blocks == m_source) {
        return;
    }
    beginResetModel();
    for (const Block &block : m_blocks) {
        block.exercises->deleteLater();
    }
    m_blocks.clear();
    for (const workout::WorkoutBlock &block : blocks) {
        QList<SessionExerciseRows::Exercise> exercises;
        for (const workout::WorkoutExercise &exercise : block.workoutExercises) {
            exercises.push_back({exercise.exerciseData.name, exercise.exerciseData.exerciseImageUrl,
                                 exercise.exerciseData.exerciseVideoUrl});
        }
        m_blocks.push_back({block.blockName, new SessionExerciseRows(std::move(exercises), this)});
    }
    m_source = blocks;
    endResetModel();
}

int SessionBlockRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_blocks.size());
}

QVariant SessionBlockRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_blocks.size()) {
        return {};
    }
    const Block &block = m_blocks[index.row()];
    switch (role) {
    case BlockNameRole:
        return block.blockName;
    case ExercisesRole:
        return QVariant::fromValue(block.exercises);
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionBlockRows::roleNames() const {
    return {{BlockNameRole, "blockName"}, {ExercisesRole, "exercises"}};
}

} // namespace kinu
