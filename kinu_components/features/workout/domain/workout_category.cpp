/*
 * Converts a template category between JSON and its struct, and copies it with some fields
 * replaced. Only the name is required on reading.
 */
#include "features/workout/domain/workout_category.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

// A patch replaces a whole list and never merges: tags set to an empty list clears them, while
// unset tags keep the current ones.
WorkoutCategory WorkoutCategory::copyWith(const Patch &p) const {
    return {.name = p.name.value_or(name),
            .tags = p.tags.value_or(tags),
            .workoutTemplates = p.workoutTemplates.value_or(workoutTemplates)};
}

WorkoutCategory WorkoutCategory::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.name = requiredString(o, "name", path),
            .tags = optionalStringList(o, "tags", path),
            .workoutTemplates =
                optionalListOf(o, "workout_templates", path, &WorkoutTemplate::fromJson)};
}

boost::json::object WorkoutCategory::toJson() const {
    return {{"name", fromQString(name)},
            {"tags", stringsToJson(tags)},
            {"workout_templates", listToJson(workoutTemplates)}};
}

} // namespace kinu::workout
