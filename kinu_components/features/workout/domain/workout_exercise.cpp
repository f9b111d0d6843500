/*
 * Converts an exercise as prescribed in a workout between JSON and its struct, and copies it with
 * some fields replaced. The numbers, flags and type belong to the prescription, while the nested
 * exercise data describes the exercise itself and is converted by its own type. Only the block
 * name may be absent, and it stays optional in memory too.
 */
#include "features/workout/domain/workout_exercise.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

// blockName is itself optional, so it is chosen whole instead of through value_or. A patch can set
// or replace the block name but cannot clear it, since an unset one means keep.
WorkoutExercise WorkoutExercise::copyWith(const Patch &p) const {
    return {.reps = p.reps.value_or(reps),
            .rest = p.rest.value_or(rest),
            .sets = p.sets.value_or(sets),
            .duration = p.duration.value_or(duration),
            .isAmrap = p.isAmrap.value_or(isAmrap),
            .isTimed = p.isTimed.value_or(isTimed),
            .exerciseId = p.exerciseId.value_or(exerciseId),
            .exerciseType = p.exerciseType.value_or(exerciseType),
            .exerciseData = p.exerciseData.value_or(exerciseData),
            .blockName = p.blockName ? p.blockName : blockName};
}

WorkoutExercise WorkoutExercise::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    // exercise_id goes through JsonStringToInt here and in toJson, so both sides must change
    // together. exercise_data must be present, though an empty object will do, as its own keys are
    // optional.
    return {.reps = requiredInt(o, "reps", path),
            .rest = requiredInt(o, "rest", path),
            .sets = requiredInt(o, "sets", path),
            .duration = requiredInt(o, "duration", path),
            .isAmrap = requiredBool(o, "is_amrap", path),
            .isTimed = requiredBool(o, "is_timed", path),
            .exerciseId = JsonStringToInt::fromJson(requiredMember(o, "exercise_id", path),
                                                    path.key("exercise_id")),
            .exerciseType = requiredString(o, "exercise_type", path),
            .exerciseData = ExerciseData::fromJson(requiredMember(o, "exercise_data", path),
                                                   path.key("exercise_data")),
            .blockName = optionalString(o, "block_name", path)};
}

boost::json::object WorkoutExercise::toJson() const {
    boost::json::object out{{"reps", reps},
                            {"rest", rest},
                            {"sets", sets},
                            {"duration", duration},
                            {"is_amrap", isAmrap},
                            {"is_timed", isTimed},
                            {"exercise_id", JsonStringToInt::toJson(exerciseId)},
                            {"exercise_type", fromQString(exerciseType)},
                            {"exercise_data", exerciseData.toJson()}};
    // Left out when unset, so that reading the object back gives an unset name again and not an
    // empty text.
    if (blockName) {
        out["block_name"] = fromQString(*blockName);
    }
    return out;
}

} // namespace kinu::workout
