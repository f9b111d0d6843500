#pragma once

// The readers of the workout answers' "result", as the repository reads them
// out of the second client's envelope (before it resolves their addresses).

#include "features/workout/domain/equipment.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_template.h"

#include <kinu_json/json_read.h>

#include <QtCore/QList>

namespace kinu::workout {

QList<Equipment> readEquipmentList(const boost::json::value &result, const json::Path &path);
TemplateAttributes readTemplateAttributes(const boost::json::value &result, const json::Path &path);
Workout readWorkout(const boost::json::value &result, const json::Path &path);
QList<WorkoutTemplate> readWorkoutTemplates(const boost::json::value &result,
                                            const json::Path &path);

} // namespace kinu::workout
