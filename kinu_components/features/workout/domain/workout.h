#pragma once

#include "features/workout/domain/workout_template_body.h"

#include <QtCore/QDateTime>

namespace kinu::workout {

// A workout generated for the user, from the builder's answers or from a
// ready-made template.
struct Workout {
    qint64 id = 0;
    WorkoutTemplateBody workoutTemplateBody;
    qint64 partnerId = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    static Workout fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const Workout &) const = default;
};

} // namespace kinu::workout
