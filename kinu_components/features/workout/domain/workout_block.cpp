/*
 * Converts a block of exercises between JSON and its struct. The name and the repetition count are
 * required, while the exercises and the description may be absent. The exercises sit under
 * "exercises" in JSON, not under the field's name, in both directions.
 */
#include "features/workout/domain/workout_block.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

WorkoutBlock WorkoutBlock::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.workoutExercises = optionalListOf(o, "exercises", path, &WorkoutExercise::fromJson),
            .blockName = requiredString(o, "block_name", path),
            .numberOfRepetitions = requiredInt(o, "number_of_repetitions", path),
            .blockDescription = stringOr(o, "block_description", path)};
}

boost::json::object WorkoutBlock::toJson() const {
    return {{"exercises", listToJson(workoutExercises)},
            {"block_name", fromQString(blockName)},
            {"number_of_repetitions", numberOfRepetitions},
            {"block_description", fromQString(blockDescription)}};
}

} // namespace kinu::workout
