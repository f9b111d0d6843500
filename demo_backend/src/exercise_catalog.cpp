/*
 * Checks the exercise and equipment fixtures once and builds JSON objects from them on request.
 * The constructor reads the equipment first, because an exercise may refer only to known equipment
 * ids. After that nothing changes, so prescribed() and exerciseData() can each pick members from
 * the same stored fixture under the names their own shape uses. Both go through find(), which
 * throws for an unknown id.
 */
#include "exercise_catalog.h"

#include "json_access.h"

#include <stdexcept>

namespace json = boost::json;

namespace kinu::demo {

ExerciseCatalog::ExerciseCatalog(const json::value &exercises, const json::value &equipment)
    : equipment_(asArray(equipment, "equipment")) {
    for (const auto &item : equipment_) {
        const auto &piece = asObject(item, "equipment");
        // If an equipment id occurs twice, the later label wins here, while equipment_ keeps both
        // items.
        equipmentLabels_[intMember(piece, "id")] = stringMember(piece, "label");
    }
    for (const auto &item : asArray(exercises, "exercises")) {
        const auto &fixture = asObject(item, "exercise");
        const int64_t id = intMember(fixture, "id");
        // The entire fixture is copied, so the catalog does not depend on the caller's JSON value.
        Exercise exercise{fixture, {}};
        for (const auto &piece : arrayMember(fixture, "equipment")) {
            // The kind is tested first, because get_int64 must not be called on another kind of
            // value.
            if (!piece.is_int64() || !equipmentLabels_.contains(piece.get_int64())) {
                throw JsonShapeError("exercise " + std::to_string(id) + " uses unknown equipment");
            }
            exercise.equipment.push_back(piece.get_int64());
        }
        for (const auto &cue : arrayMember(fixture, "cues")) {
            intMember(asObject(cue, "cue"), "id");
            // get_object is unchecked: asObject in the statement above has already established
            // that the cue is an object.
            stringMember(cue.get_object(), "label");
        }
        // Only a check: the results are dropped, and the renderers later copy these members from
        // the fixture.
        for (const auto *key :
             {"name", "video", "image", "audio_name", "audio_cue", "updated_at"}) {
            stringMember(fixture, key);
        }
        // emplace does not overwrite, so a repeated id shows up as false.
        if (!exercises_.emplace(id, std::move(exercise)).second) {
            throw JsonShapeError("exercise " + std::to_string(id) + " is listed twice");
        }
    }
}

const ExerciseCatalog::Exercise &ExerciseCatalog::find(int64_t id) const {
    const auto it = exercises_.find(id);
    if (it == exercises_.end()) {
        // contains() tells beforehand whether an id would end here.
        throw std::out_of_range("no exercise " + std::to_string(id));
    }
    return it->second;
}

json::object ExerciseCatalog::prescribed(int64_t id) const {
    const auto &fixture = find(id).fixture;
    json::array cues;
    for (const auto &cue : fixture.at("cues").as_array()) {
        // exercise_id comes from the argument, not from the cue in the fixture.
        cues.push_back(
            json::object{{"id", cue.at("id")}, {"exercise_id", id}, {"label", cue.at("label")}});
    }
    return json::object{
        {"id", id},
        {"name", fixture.at("name")},
        {"is_bilateral", fixture.at("is_bilateral")},
        {"recommended_duration", fixture.at("recommended_duration")},
        {"exercise_video", fixture.at("video")},
        {"exercise_image", fixture.at("image")},
        {"exercise_audio_cue", fixture.at("audio_cue")},
        {"exercise_audio_name", fixture.at("audio_name")},
        {"exercise_cues", std::move(cues)},
    };
}

json::object ExerciseCatalog::exerciseData(int64_t id) const {
    const auto &exercise = find(id);
    const auto &fixture = exercise.fixture;
    // The fixture's one date serves as both created_at and updated_at of each cue.
    const auto &updatedAt = fixture.at("updated_at");
    json::array equipment;
    for (const int64_t piece : exercise.equipment) {
        // at() finds an entry for each piece, as the constructor accepted only equipment ids that
        // are in this map.
        equipment.push_back(json::object{{"id", piece}, {"label", equipmentLabels_.at(piece)}});
    }
    json::array cues;
    for (const auto &cue : fixture.at("cues").as_array()) {
        cues.push_back(json::object{{"id", cue.at("id")},
                                    {"exercise_id", id},
                                    {"label", cue.at("label")},
                                    {"created_at", updatedAt},
                                    {"updated_at", updatedAt}});
    }
    return json::object{
        {"id", id},
        {"name", fixture.at("name")},
        {"is_bilateral", fixture.at("is_bilateral")},
        {"tags", fixture.at("tags")},
        {"recommended_duration", fixture.at("recommended_duration")},
        {"exercise_video_url", fixture.at("video")},
        {"exercise_image_url", fixture.at("image")},
        {"exercise_equipment", std::move(equipment)},
        {"exercise_cues", std::move(cues)},
        {"exercise_audio_cue_url", fixture.at("audio_cue")},
        {"exercise_audio_name_url", fixture.at("audio_name")},
    };
}

// The reference points into the catalog and stays valid as long as the catalog does, since no
// entry changes after construction.
const std::vector<int64_t> &ExerciseCatalog::equipmentOf(int64_t id) const {
    return find(id).equipment;
}

// Unlike in the exercise lookups, an unknown id gives an empty string and no exception.
std::string ExerciseCatalog::equipmentLabel(int64_t id) const {
    const auto it = equipmentLabels_.find(id);
    return it == equipmentLabels_.end() ? std::string() : it->second;
}

} // namespace kinu::demo
