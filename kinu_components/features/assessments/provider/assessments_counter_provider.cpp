/*
 * Counts entries across the categories without looking into a series' members, so a series with
 * five questions adds one to the total.
 */
#include "features/assessments/provider/assessments_counter_provider.h"

namespace kinu {

AssessmentsCounter countAssessments(const QList<AssessmentCategory> &categories) {
    AssessmentsCounter counter;
    for (const AssessmentCategory &c : categories) {
        for (const AssessmentInfo &info : c.assessmentInfos) {
            ++counter.total;
            counter.completed += info.isCompleted ? 1 : 0;
        }
    }
    return counter;
}

} // namespace kinu
