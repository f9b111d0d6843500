#pragma once

#include "features/workout/presentation/workout_wrenly/session_exercise_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout_block.h"
#endif

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The blocks of the workout on the session overview, in order: each its name
// and its exercises (`exercises`, a SessionExerciseRows).
class SessionBlockRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the session overview")

public:
    struct Block {
        QString blockName;
        SessionExerciseRows *exercises = nullptr; // a child of this model
    };

    enum Role {
        BlockNameRole = Qt::UserRole + 1,
        ExercisesRole, // SessionExerciseRows
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the blocks; nothing happens when they are the same.
    void setBlocks(const QList<workout::WorkoutBlock> &blocks);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<workout::WorkoutBlock> m_source;
    QList<Block> m_blocks;
};

} // namespace kinu
