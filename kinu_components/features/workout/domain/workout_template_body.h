#pragma once

#include "features/workout/domain/workout_block.h"

namespace kinu::workout {

// The content of a generated workout.
struct WorkoutTemplateBody {
    QString workoutName;
    QList<WorkoutBlock> workoutBlocks; // in playing order
    qint64 workoutDuration = 0;        // minutes
    QString workoutModality;           // the builder's "Focus"
    QString workoutDescription;
    QString workoutAreaOfBody;
    QStringList requiredEquipmentLabels;

    static WorkoutTemplateBody fromJson(const boost::json::value &json,
                                        const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const WorkoutTemplateBody &) const = default;
};

} // namespace kinu::workout
