/*
 * Reads a template from JSON and writes it back under the same keys. Braced initialisers run in
 * order, so when several members are bad, the error reports the first in field order.
 */
#include "features/workout/domain/workout_template.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

WorkoutTemplate WorkoutTemplate::fromJson(const boost::json::value &v, const Path &path) {
    // Fields read with a `required` helper fail the whole template when absent, while missing
    // equipment or tags give empty lists.
    const auto &o = asObject(v, path);
    return {.id = requiredInt(o, "id", path),
            .name = requiredString(o, "name", path),
            .numExercises = requiredInt(o, "num_exercises", path),
            .linkToImage = stringOr(o, "link_to_image", path),
            .modality = requiredString(o, "modality", path),
            .duration = requiredInt(o, "duration", path),
            .areaOfBody = stringOr(o, "area_of_body", path),
            .equipmentNeeded = optionalIntList(o, "equipment_needed", path),
            .tags = optionalStringList(o, "tags", path),
            .description = stringOr(o, "description", path)};
}

boost::json::object WorkoutTemplate::toJson() const {
    // Built by hand because listToJson calls toJson() on each element, which plain integers don't
    // have. The finished array is moved into the result, so it must not be used afterwards.
    boost::json::array equipment;
    for (const qint64 piece : equipmentNeeded) {
        equipment.emplace_back(piece);
    }
    return {{"id", id},
            {"name", fromQString(name)},
            {"num_exercises", numExercises},
            {"link_to_image", fromQString(linkToImage)},
            {"modality", fromQString(modality)},
            {"duration", duration},
            {"area_of_body", fromQString(areaOfBody)},
            {"equipment_needed", std::move(equipment)},
            {"tags", stringsToJson(tags)},
            {"description", fromQString(description)}};
}

} // namespace kinu::workout
