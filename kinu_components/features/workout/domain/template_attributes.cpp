/*
 * Converts the lists of offered workout attributes between JSON and their struct. The three lists
 * are required under their capitalised keys, and writing uses the same spelling.
 */
#include "features/workout/domain/template_attributes.h"

#include "features/workout/domain/workout_json.h"

namespace kinu::workout {

using namespace json;

TemplateAttributes TemplateAttributes::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.modality = requiredStringList(o, "Modality", path),
            .duration = requiredIntList(o, "Duration", path),
            .areaOfBody = requiredStringList(o, "Area_of_body", path)};
}

boost::json::object TemplateAttributes::toJson() const {
    // Keeps the lengths as JSON numbers in their order: 10 and 20 become [10, 20].
    boost::json::array minutes;
    for (const qint64 m : duration) {
        minutes.emplace_back(m);
    }
    return {{"Modality", stringsToJson(modality)},
            {"Duration", std::move(minutes)},
            {"Area_of_body", stringsToJson(areaOfBody)}};
}

} // namespace kinu::workout
