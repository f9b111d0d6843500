/*
 * Converts the two groupings of assessments to and from JSON, leaving each element to its own
 * type's fromJson() and toJson().
 */
#include "kinu_api/models/assessments/assessments_dimensions.h"

#include <kinu_json/json_read.h>

namespace kinu {

using namespace json;

AssessmentsDimensions AssessmentsDimensions::fromJson(const boost::json::value &v,
                                                      const json::Path &path) {
    const auto &o = asObject(v, path);
    // Both arrays must be present, even if empty. An error deep inside keeps its full place, as in
    // "assessment_categories[1].assessment_series[0].id".
    return {.assessmentSeries =
                listOf<AssessmentSerie>(requiredArray(o, "assessment_series", path),
                                        path.key("assessment_series"), AssessmentSerie::fromJson),
            .assessmentCategories = listOf<api::AssessmentCategory>(
                requiredArray(o, "assessment_categories", path), path.key("assessment_categories"),
                api::AssessmentCategory::fromJson)};
}

boost::json::object AssessmentsDimensions::toJson() const {
    // Series held inside categories are written again by the category itself; the two lists are
    // not merged or compared.
    boost::json::array series, categories;
    for (const auto &s : assessmentSeries) {
        series.emplace_back(s.toJson());
    }
    for (const auto &c : assessmentCategories) {
        categories.emplace_back(c.toJson());
    }
    return {{"assessment_series", std::move(series)},
            {"assessment_categories", std::move(categories)}};
}

} // namespace kinu
