#pragma once

#include "kinu_api/models/prescriptions/exercise_cue.h"

#include <QtCore/QList>

namespace kinu {

// One exercise as the player needs it.
struct PrescribedExercise {
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    qint64 recommendedDuration = 0; // whole seconds of one run
    QString exerciseVideo;
    QString exerciseImage;
    QString exerciseAudioCue;  // spoken form tips
    QString exerciseAudioName; // spoken exercise name
    QList<ExerciseCue> exerciseCues;

    static PrescribedExercise fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const PrescribedExercise &) const = default;
};

} // namespace kinu
