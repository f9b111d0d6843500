/*
 * Holds a flat list of series beside a list of categories that carry series of their own; nothing
 * here ties the two together.
 */
#pragma once

#include "kinu_api/models/assessments/assessment_category.h"
#include "kinu_api/models/assessments/assessment_serie.h"

namespace kinu {

// How assessments are grouped: series and categories.
struct AssessmentsDimensions {
    QList<AssessmentSerie> assessmentSeries;
    QList<api::AssessmentCategory> assessmentCategories;

    static AssessmentsDimensions fromJson(const boost::json::value &json,
                                          const json::Path &path = {});
    boost::json::object toJson() const;
    // Compares element by element, so the same series in another order are unequal.
    bool operator==(const AssessmentsDimensions &) const = default;
};

} // namespace kinu
