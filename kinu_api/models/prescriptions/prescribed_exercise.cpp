/*
 * Converts a prescribed exercise with its cues to and from JSON. Reading insists on the id, the
 * name, the bilateral flag and the cue array, while the duration and the four media texts may be
 * missing. Nested cues go through ExerciseCue in both directions and keep their order.
 */
#include "kinu_api/models/prescriptions/prescribed_exercise.h"

namespace kinu {

using namespace json;

PrescribedExercise PrescribedExercise::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.id = requiredInt(o, "id", path),
            .name = requiredString(o, "name", path),
            .isBilateral = requiredBool(o, "is_bilateral", path),
            .recommendedDuration = intOr(o, "recommended_duration", path),
            .exerciseVideo = stringOr(o, "exercise_video", path),
            .exerciseImage = stringOr(o, "exercise_image", path),
            .exerciseAudioCue = stringOr(o, "exercise_audio_cue", path),
            .exerciseAudioName = stringOr(o, "exercise_audio_name", path),
            .exerciseCues = listOf<ExerciseCue>(requiredArray(o, "exercise_cues", path),
                                                path.key("exercise_cues"), ExerciseCue::fromJson)};
}

boost::json::object PrescribedExercise::toJson() const {
    boost::json::array cues;
    for (const auto &c : exerciseCues) {
        cues.emplace_back(c.toJson());
    }
    // All nine keys are written whatever was read: an object that came without "exercise_video"
    // gets that key here, holding the fallback text, so the output need not match the input member
    // for member.
    return {{"id", id},
            {"name", fromQString(name)},
            {"is_bilateral", isBilateral},
            {"recommended_duration", recommendedDuration},
            {"exercise_video", fromQString(exerciseVideo)},
            {"exercise_image", fromQString(exerciseImage)},
            {"exercise_audio_cue", fromQString(exerciseAudioCue)},
            {"exercise_audio_name", fromQString(exerciseAudioName)},
            {"exercise_cues", std::move(cues)}};
}

} // namespace kinu
