/*
 * Converts a body segment and its exercises to and from JSON. Reading passes each array element to
 * PrescribedExercise::fromJson under a path extended by the array's key, so that a read error can
 * name where it arose. Writing calls toJson on each exercise in list order, which keeps the
 * server's order.
 */
#include "kinu_api/models/prescriptions/body_segment_exercise.h"

namespace kinu {

using namespace json;

BodySegmentExercise BodySegmentExercise::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    // "prescribed_execises" is the backend's spelling.
    return {.bodySegmentId = requiredInt(o, "body_segment_id", path),
            .status = requiredString(o, "status", path),
            .label = requiredString(o, "label", path),
            .prescribedExercises = listOf<PrescribedExercise>(
                requiredArray(o, "prescribed_execises", path), path.key("prescribed_execises"),
                PrescribedExercise::fromJson)};
}

boost::json::object BodySegmentExercise::toJson() const {
    boost::json::array exercises;
    for (const auto &e : prescribedExercises) {
        exercises.emplace_back(e.toJson());
    }
    // Moving the finished array hands over its elements instead of copying them.
    return {{"body_segment_id", bodySegmentId},
            {"status", fromQString(status)},
            {"label", fromQString(label)},
            {"prescribed_execises", std::move(exercises)}};
}

} // namespace kinu
