#pragma once

#include "features/workout/domain/exercise_data.h"

#include <optional>

namespace kinu::workout {

// One exercise within a workout block. The session runner uses `duration`,
// `blockName` and `exerciseData`; the other fields are carried as received.
struct WorkoutExercise {
    qint64 reps = 0;
    qint64 rest = 0;
    qint64 sets = 0;
    qint64 duration = 0; // seconds on the session timer
    bool isAmrap = false;
    bool isTimed = false;
    qint64 exerciseId = 0; // read through JsonStringToInt
    QString exerciseType;
    ExerciseData exerciseData;
    std::optional<QString> blockName; // set by the session controller

    struct Patch {
        std::optional<qint64> reps;
        std::optional<qint64> rest;
        std::optional<qint64> sets;
        std::optional<qint64> duration;
        std::optional<bool> isAmrap;
        std::optional<bool> isTimed;
        std::optional<qint64> exerciseId;
        std::optional<QString> exerciseType;
        std::optional<ExerciseData> exerciseData;
        std::optional<QString> blockName;
    };
    WorkoutExercise copyWith(const Patch &patch) const;

    static WorkoutExercise fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const WorkoutExercise &) const = default;
};

} // namespace kinu::workout
