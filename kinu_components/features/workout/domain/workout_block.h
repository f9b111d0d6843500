#pragma once

#include "features/workout/domain/workout_exercise.h"

namespace kinu::workout {

// A named group of exercises played `numberOfRepetitions` times in a row.
// Block names also identify the blocks during a session.
struct WorkoutBlock {
    QList<WorkoutExercise> workoutExercises; // in playing order
    QString blockName;
    qint64 numberOfRepetitions = 0;
    QString blockDescription;

    static WorkoutBlock fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const WorkoutBlock &) const = default;
};

} // namespace kinu::workout
