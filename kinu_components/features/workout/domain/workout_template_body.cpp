/*
 * Reads a generated workout from JSON, checking its size on the way in, and writes it back under
 * the same keys. The limit is applied only when reading: a body put together in memory and passed
 * to toJson is not counted.
 */
#include "features/workout/domain/workout_template_body.h"

#include "features/workout/domain/workout_json.h"
#include "features/workout/domain/workout_moves.h"

namespace kinu::workout {

using namespace json;

namespace {

// The blocks, refused when they play more moves than a session can hold.
QList<WorkoutBlock> blocksOf(const boost::json::object &o, const Path &path) {
    // The whole list is parsed first, so a malformed block is reported before the move limit is
    // considered.
    QList<WorkoutBlock> blocks =
        listOf<WorkoutBlock>(requiredMember(o, "workout_blocks", path), path.key("workout_blocks"),
                             &WorkoutBlock::fromJson);
    // Exactly 1000 moves pass and 1001 are refused. The count stops at one past the limit, which
    // is enough for this comparison even with huge repetition numbers.
    if (workoutMoveCount(blocks) > kMaxWorkoutMoves) {
        throw JsonReadError(path.key("workout_blocks").toString(),
                            QStringLiteral("more than %1 moves").arg(kMaxWorkoutMoves));
    }
    return blocks;
}

} // namespace

WorkoutTemplateBody WorkoutTemplateBody::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.workoutName = requiredString(o, "workout_name", path),
            .workoutBlocks = blocksOf(o, path),
            .workoutDuration = requiredInt(o, "workout_duration", path),
            .workoutModality = requiredString(o, "workout_modality", path),
            .workoutDescription = requiredString(o, "workout_description", path),
            .workoutAreaOfBody = requiredString(o, "workout_area_of_body", path),
            .requiredEquipmentLabels = optionalStringList(o, "required_equipment_labels", path)};
}

boost::json::object WorkoutTemplateBody::toJson() const {
    return {{"workout_name", fromQString(workoutName)},
            {"workout_blocks", listToJson(workoutBlocks)},
            {"workout_duration", workoutDuration},
            {"workout_modality", fromQString(workoutModality)},
            {"workout_description", fromQString(workoutDescription)},
            {"workout_area_of_body", fromQString(workoutAreaOfBody)},
            {"required_equipment_labels", stringsToJson(requiredEquipmentLabels)}};
}

} // namespace kinu::workout
