/*
 * Converts a generated workout between JSON and its struct, leaving the nested template body to
 * that type's own fromJson and toJson. Every key is required at this level.
 */
#include "features/workout/domain/workout.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

Workout Workout::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    // The body is parsed with the path extended by its own key, so that paths formed deeper down
    // start from the body and not from the workout.
    return {.id = requiredInt(o, "id", path),
            .workoutTemplateBody =
                WorkoutTemplateBody::fromJson(requiredMember(o, "workout_template_body", path),
                                              path.key("workout_template_body")),
            .partnerId = requiredInt(o, "partner_id", path),
            .createdAt = requiredDateTime(o, "created_at", path),
            .updatedAt = requiredDateTime(o, "updated_at", path)};
}

boost::json::object Workout::toJson() const {
    return {{"id", id},
            {"workout_template_body", workoutTemplateBody.toJson()},
            {"partner_id", partnerId},
            {"created_at", dateTimeToJson(createdAt)},
            {"updated_at", dateTimeToJson(updatedAt)}};
}

} // namespace kinu::workout
