/*
 * Converts a body flag from and to JSON under the same three keys. Reading asks for each of them
 * as required, and the status stays text, with no check here against the known values.
 */
#include "features/health_score/domain/user_body_flag.h"

namespace kinu {

using namespace json;

UserBodyFlag UserBodyFlag::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.bodySegmentId = requiredInt(o, "body_segment_id", path),
            .status = requiredString(o, "status", path),
            .label = requiredString(o, "label", path)};
}

boost::json::object UserBodyFlag::toJson() const {
    return {{"body_segment_id", bodySegmentId},
            {"status", fromQString(status)},
            {"label", fromQString(label)}};
}

} // namespace kinu
