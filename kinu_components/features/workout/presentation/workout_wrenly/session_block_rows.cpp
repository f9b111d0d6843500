/*
 * Serves the blocks of a workout as a list model, each row a block name with a nested
 * SessionExerciseRows. setBlocks copies the name, image and video of each exercise into a new
 * child model, and kRoles reads the finished rows; m_source holds the last input so that an equal
 * one can be recognised.
 */
#include "features/workout/presentation/workout_wrenly/session_block_rows.h"

#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Block = SessionBlockRows::Block;

const RowRoles<Block, 2> kRoles({{
    {SessionBlockRows::BlockNameRole, "blockName",
     [](const Block &block) -> QVariant {
         return block.blockName;
     }},
    {SessionBlockRows::ExercisesRole, "exercises",
     [](const Block &block) -> QVariant {
         return QVariant::fromValue(block.exercises);
     }},
}});

} // namespace

void SessionBlockRows::setBlocks(const QList<workout::WorkoutBlock> &blocks) {
    // Returning early keeps the nested models, and with them whatever the views have built on
    // them, when the same workout arrives again.
    if (blocks == m_source) {
        return;
    }
    beginResetModel();
    for (const Block &block : m_blocks) {
        // This model is the children's parent and would otherwise keep them until its own end, one
        // more set with each new workout. The deletion waits for the event loop, so views can let
        // go of them first.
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
    return kRoles.rowCount(m_blocks, parent);
}

QVariant SessionBlockRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_blocks, index, role);
}

QHash<int, QByteArray> SessionBlockRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
