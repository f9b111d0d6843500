/*
 * Converts a form tip between JSON and its struct. All five keys are required on reading, unlike
 * those of the exercise data that holds these tips, and the two times are written through
 * dateTimeToJson under the same keys they are read from.
 */
#include "features/workout/domain/exercise_cue.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

ExerciseCue ExerciseCue::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.id = requiredInt(o, "id", path),
            .exerciseId = requiredInt(o, "exercise_id", path),
            .label = requiredString(o, "label", path),
            .createdAt = requiredDateTime(o, "created_at", path),
            .updatedAt = requiredDateTime(o, "updated_at", path)};
}

boost::json::object ExerciseCue::toJson() const {
    return {{"id", id},
            {"exercise_id", exerciseId},
            {"label", fromQString(label)},
            {"created_at", dateTimeToJson(createdAt)},
            {"updated_at", dateTimeToJson(updatedAt)}};
}

} // namespace kinu::workout
