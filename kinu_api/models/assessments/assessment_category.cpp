/*
 * Converts an assessment category and its nested series to and from JSON; AssessmentSerie handles
 * each series, and one bad series fails the whole category.
 */
#include "kinu_api/models/assessments/assessment_category.h"

#include <kinu_json/json_read.h>

namespace kinu::api {

using namespace json;

AssessmentCategory AssessmentCategory::fromJson(const boost::json::value &v,
                                                const json::Path &path) {
    const auto &o = asObject(v, path);
    // A missing order becomes 0, whereas a missing or null assessment_series throws; an empty
    // array is accepted.
    return {.id = requiredInt(o, "id", path),
            .name = requiredString(o, "name", path),
            .order = intOr(o, "order", path),
            .assessmentSeries =
                listOf<AssessmentSerie>(requiredArray(o, "assessment_series", path),
                                        path.key("assessment_series"), AssessmentSerie::fromJson)};
}

boost::json::object AssessmentCategory::toJson() const {
    boost::json::array series;
    for (const auto &s : assessmentSeries) {
        series.emplace_back(s.toJson());
    }
    // The order is written even where 0 came from a missing key.
    return {{"id", id},
            {"name", fromQString(name)},
            {"order", order},
            {"assessment_series", std::move(series)}};
}

} // namespace kinu::api
