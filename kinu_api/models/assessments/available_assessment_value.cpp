/*
 * Converts one answer choice to and from JSON, with the image as its only optional key.
 */
#include "kinu_api/models/assessments/available_assessment_value.h"

#include <kinu_json/json_read.h>

namespace kinu {

using namespace json;

AvailableAssessmentValue AvailableAssessmentValue::fromJson(const boost::json::value &v,
                                                            const json::Path &path) {
    const auto &o = asObject(v, path);
    // value has to be a JSON text: "3" is accepted and the number 3 throws. A missing image
    // becomes the empty text.
    return {.id = requiredInt(o, "id", path),
            .description = requiredString(o, "description", path),
            .assessmentId = requiredInt(o, "assessment_id", path),
            .value = requiredString(o, "value", path),
            .assessmentValueImage = stringOr(o, "assessment_value_image", path)};
}

// Writes a missing image as "", so reading the result back gives an equal record.
boost::json::object AvailableAssessmentValue::toJson() const {
    return {{"id", id},
            {"description", fromQString(description)},
            {"assessment_id", assessmentId},
            {"value", fromQString(value)},
            {"assessment_value_image", fromQString(assessmentValueImage)}};
}

} // namespace kinu
