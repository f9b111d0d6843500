/*
 * Converts an exercise's library description between JSON and its struct, and lists the labels of
 * its cues. Reading tolerates absent keys at this level, but each equipment or cue entry goes
 * through its own fromJson, which has required keys. Writing puts out every key, also those that
 * were absent when read.
 */
#include "features/workout/domain/exercise_data.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

// Entry i is the label of cue i; repeated or empty labels are kept, so the positions match
// exerciseCues.
QStringList ExerciseData::getExerciseCues() const {
    QStringList labels;
    labels.reserve(exerciseCues.size());
    for (const ExerciseCue &cue : exerciseCues) {
        labels.push_back(cue.label);
    }
    return labels;
}

ExerciseData ExerciseData::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    // Designated initializers must follow the declaration order of the struct, so a new field goes
    // in the same place in both. An absent is_bilateral reads as false, and toJson then writes it
    // as false.
    return {.id = intOr(o, "id", path),
            .name = stringOr(o, "name", path),
            .isBilateral = optionalBool(o, "is_bilateral", path).value_or(false),
            .tags = optionalStringList(o, "tags", path),
            .recommendedDuration = intOr(o, "recommended_duration", path),
            .exerciseVideoUrl = stringOr(o, "exercise_video_url", path),
            .exerciseImageUrl = stringOr(o, "exercise_image_url", path),
            .exerciseEquipment =
                optionalListOf(o, "exercise_equipment", path, &Equipment::fromJson),
            .exerciseCues = optionalListOf(o, "exercise_cues", path, &ExerciseCue::fromJson),
            .exerciseAudioCueUrl = stringOr(o, "exercise_audio_cue_url", path),
            .exerciseAudioNameUrl = stringOr(o, "exercise_audio_name_url", path)};
}

boost::json::object ExerciseData::toJson() const {
    return {{"id", id},
            {"name", fromQString(name)},
            {"is_bilateral", isBilateral},
            {"tags", stringsToJson(tags)},
            {"recommended_duration", recommendedDuration},
            {"exercise_video_url", fromQString(exerciseVideoUrl)},
            {"exercise_image_url", fromQString(exerciseImageUrl)},
            {"exercise_equipment", listToJson(exerciseEquipment)},
            {"exercise_cues", listToJson(exerciseCues)},
            {"exercise_audio_cue_url", fromQString(exerciseAudioCueUrl)},
            {"exercise_audio_name_url", fromQString(exerciseAudioNameUrl)}};
}

} // namespace kinu::workout
