/*
 * Converts a user's answer to one assessment to and from JSON, where the single, left and right
 * values may each be absent.
 */
#include "kinu_api/models/assessments/user_asssesment_value.h"

#include <kinu_json/json_read.h>

namespace kinu {

using namespace json;
namespace bj = boost::json;

UserAssessmentValue UserAssessmentValue::fromJson(const bj::value &v, const json::Path &path) {
    const auto &o = asObject(v, path);
    // user_id must be a text and kinu_user_id an integer. Which of the three values are set is not
    // checked, so a record with none of them is accepted.
    return {.id = requiredInt(o, "id", path),
            .userId = requiredString(o, "user_id", path),
            .kinuUserId = requiredInt(o, "kinu_user_id", path),
            .partnerId = requiredInt(o, "partner_id", path),
            .assessmentId = requiredInt(o, "assessment_id", path),
            .value = optionalString(o, "value", path),
            .leftValue = optionalString(o, "left_value", path),
            .rightValue = optionalString(o, "right_value", path)};
}

// Keeps "no answer" apart from an empty one: nullopt becomes null and an empty text becomes "",
// and optionalString() reads both back unchanged.
static bj::value optionalText(const std::optional<QString> &s) {
    return s ? bj::value(fromQString(*s)) : bj::value(nullptr);
}

bj::object UserAssessmentValue::toJson() const {
    return {{"id", id},
            {"user_id", fromQString(userId)},
            {"kinu_user_id", kinuUserId},
            {"partner_id", partnerId},
            {"assessment_id", assessmentId},
            {"value", optionalText(value)},
            {"left_value", optionalText(leftValue)},
            {"right_value", optionalText(rightValue)}};
}

} // namespace kinu
