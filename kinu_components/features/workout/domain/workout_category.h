#pragma once

#include "features/workout/domain/workout_template.h"

#include <optional>

namespace kinu::workout {

// A named group of ready-made templates. The host defines the categories in
// its configuration; the templates are those sharing a tag with it.
struct WorkoutCategory {
    QString name;
    QStringList tags;
    QList<WorkoutTemplate> workoutTemplates;

    struct Patch {
        std::optional<QString> name;
        std::optional<QStringList> tags;
        std::optional<QList<WorkoutTemplate>> workoutTemplates;
    };
    WorkoutCategory copyWith(const Patch &patch) const;

    static WorkoutCategory fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const WorkoutCategory &) const = default;
};

} // namespace kinu::workout
