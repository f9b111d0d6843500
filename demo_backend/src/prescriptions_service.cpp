/*
 * Checks the body segment fixture once, against the exercise catalog, and then answers requests
 * from the checked segments. Only exercise ids are kept; the exercise data is fetched from the
 * catalog for each reply, so the catalog must outlive the service. The request methods are const
 * and leave the segments as the constructor built them.
 */
#include "prescriptions_service.h"

#include "json_access.h"

namespace json = boost::json;

namespace kinu::demo {

PrescriptionsService::PrescriptionsService(const json::value &bodySegments,
                                           const ExerciseCatalog &catalog)
    : catalog_(catalog) {
    for (const auto &item : asArray(bodySegments, "body segments")) {
        const auto &fixture = asObject(item, "body segment");
        Segment segment{intMember(fixture, "body_segment_id"),
                        stringMember(fixture, "label"),
                        stringMember(fixture, "status"),
                        {}};
        // An id is kept only if the catalog has it, so bodySegmentExercises can query the catalog
        // for stored ids without checking again. The type test must stay first, as get_int64 needs
        // an integer.
        for (const auto &id : arrayMember(fixture, "exercise_ids")) {
            if (!id.is_int64() || !catalog_.contains(id.get_int64())) {
                throw JsonShapeError("body segment " + segment.label +
                                     " lists an unknown exercise");
            }
            segment.exerciseIds.push_back(id.get_int64());
        }
        segments_.push_back(std::move(segment));
    }
}

// With "exclude_all_equipment" = "true" (what the module asks for) only
// exercises that need no equipment are prescribed. Segments keep their place
// even when nothing is left in them.
ApiReply PrescriptionsService::bodySegmentExercises(const ApiRequest &request) const {
    if (!request.param("user_id")) {
        return ApiReply::failure(400, "user_id is required");
    }
    // Only the exact text "true" turns the filter on; a missing parameter, "TRUE" or "1" leaves it
    // off.
    const bool withoutEquipment = request.param("exclude_all_equipment") == "true";
    json::array result;
    for (const auto &segment : segments_) {
        json::array exercises;
        for (const int64_t id : segment.exerciseIds) {
            if (!withoutEquipment || catalog_.equipmentOf(id).empty()) {
                exercises.push_back(catalog_.prescribed(id));
            }
        }
        result.push_back(json::object{{"body_segment_id", segment.id},
                                      {"status", segment.status},
                                      {"label", segment.label},
                                      {"prescribed_execises", std::move(exercises)}});
    }
    return ApiReply::success(std::move(result));
}

ApiReply PrescriptionsService::exercise(int64_t id) const {
    // This id comes from the caller, not from a checked segment, so it has to be looked up before
    // prescribed() is called.
    if (!catalog_.contains(id)) {
        return ApiReply::failure(404, "Exercise " + std::to_string(id) + " not found");
    }
    return ApiReply::success(catalog_.prescribed(id));
}

} // namespace kinu::demo
