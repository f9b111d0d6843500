/*
 * Turns the "result" of workout answers into domain objects. Single records go straight to their
 * type's fromJson, lists apply the element type's fromJson through json::listOf, and the caller's
 * path is handed on unchanged in each case.
 */
#include "features/workout/data/workout_readers.h"

namespace kinu::workout {

QList<Equipment> readEquipmentList(const boost::json::value &result, const json::Path &path) {
    return json::listOf<Equipment>(result, path, &Equipment::fromJson);
}

TemplateAttributes readTemplateAttributes(const boost::json::value &result,
                                          const json::Path &path) {
    return TemplateAttributes::fromJson(result, path);
}

Workout readWorkout(const boost::json::value &result, const json::Path &path) {
    return Workout::fromJson(result, path);
}

QList<WorkoutTemplate> readWorkoutTemplates(const boost::json::value &result,
                                            const json::Path &path) {
    return json::listOf<WorkoutTemplate>(result, path, &WorkoutTemplate::fromJson);
}

} // namespace kinu::workout
