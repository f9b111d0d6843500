/*
 * Converts one cue to and from JSON: reading requires all three members, and writing uses the same
 * keys, so a written cue can be read back.
 */
#include "kinu_api/models/prescriptions/exercise_cue.h"

namespace kinu {

using namespace json;

ExerciseCue ExerciseCue::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.id = requiredInt(o, "id", path),
            .exerciseId = requiredInt(o, "exercise_id", path),
            .label = requiredString(o, "label", path)};
}

boost::json::object ExerciseCue::toJson() const {
    return {{"id", id}, {"exercise_id", exerciseId}, {"label", fromQString(label)}};
}

} // namespace kinu
