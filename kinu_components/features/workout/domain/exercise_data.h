#pragma once

#include "features/workout/domain/equipment.h"
#include "features/workout/domain/exercise_cue.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace kinu::workout {

// The exercise itself, as the exercise library describes it; every key is
// optional.
struct ExerciseData {
    qint64 id = 0;
    QString name; // shown on the session screens
    bool isBilateral = false;
    QStringList tags;
    qint64 recommendedDuration = 0;
    QString exerciseVideoUrl;
    QString exerciseImageUrl;
    QList<Equipment> exerciseEquipment;
    QList<ExerciseCue> exerciseCues;
    QString exerciseAudioCueUrl;  // spoken form tips
    QString exerciseAudioNameUrl; // spoken exercise name

    // ExerciseDataDetails: the label of every cue, in order, as the exercise
    // screen lists them.
    QStringList getExerciseCues() const;

    static ExerciseData fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const ExerciseData &) const = default;
};

} // namespace kinu::workout
