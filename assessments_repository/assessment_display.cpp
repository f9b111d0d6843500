/*
 * Defines entry equality, which the defaulted comparison of `AssessmentCategory` also runs
 * through, so a change only inside `assessments` leaves categories equal.
 */
#include "assessments_repository/assessment_display.h"

namespace kinu {

bool AssessmentInfo::operator==(const AssessmentInfo &o) const {
    return id == o.id && name == o.name && order == o.order && description == o.description &&
           thumbnail == o.thumbnail && isCompleted == o.isCompleted &&
           assessmentSeriesId == o.assessmentSeriesId && assessmentId == o.assessmentId;
}

} // namespace kinu
