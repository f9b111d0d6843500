/*
 * Converts one assessment series to and from JSON under the same five keys, throwing at the first
 * one that cannot be read.
 */
#include "kinu_api/models/assessments/assessment_serie.h"

#include <kinu_json/json_read.h>

namespace kinu {

using namespace json;

AssessmentSerie AssessmentSerie::fromJson(const boost::json::value &v, const json::Path &path) {
    const auto &o = asObject(v, path);
    // Only order may be missing, and then counts as 0. thumbnail_url must be present, though an
    // empty text passes.
    return {.id = requiredInt(o, "id", path),
            .name = requiredString(o, "name", path),
            .order = intOr(o, "order", path),
            .description = requiredString(o, "description", path),
            .thumbnailUrl = requiredString(o, "thumbnail_url", path)};
}

boost::json::object AssessmentSerie::toJson() const {
    return {{"id", id},
            {"name", fromQString(name)},
            {"order", order},
            {"description", fromQString(description)},
            {"thumbnail_url", fromQString(thumbnailUrl)}};
}

} // namespace kinu
