/*
 * Folds each async value of the fetched assessment into m_failed and m_assessment, from which the
 * page's loading, failed and ready properties are derived, and signals only when one of the two
 * differs.
 */
#include "features/assessment/provider/assessment_page_model.h"

#include "companion/module_handle.h"
#include "features/assessment/provider/assessment_provider.h"
#include "services/error_report.h"

namespace kinu {

state::Subscription AssessmentPageModel::subscribe(state::Container &container,
                                                   qint64 assessmentId) {
    return container.listen(
        getAssessmentProvider(assessmentId),
        [this, shownIn = &container](const state::AsyncValue<Assessment> *,
                                     const state::AsyncValue<Assessment> &value) {
            const bool failed = value.hasError();
            const FetchedAssessment assessment =
                value.hasValue() ? FetchedAssessment(value.value()) : FetchedAssessment();
            // Only the step from not failed to failed is reported, so this test must run before
            // m_failed is overwritten below.
            if (failed && !m_failed) {
                reportShownError(*shownIn, value.error());
            }
            if (failed != m_failed || assessment != m_assessment) {
                m_failed = failed;
                m_assessment = assessment;
                emit stateChanged();
            }
        },
        true);
}

} // namespace kinu
