#include "assessment_page_model.h"

#include "companion/module_handle.h"
#include "features/assessment/provider/assessment_provider.h"
#include "features/assessment/provider/assessment_view_data.h"
#include "services/error_report.h"

namespace kinu {

void AssessmentPageModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId) {
        return;
    }
    m_assessmentId = id;
    emit assessmentIdChanged();
    subscribe();
}

void AssessmentPageModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    subscribe();
}

void AssessmentPageModel::subscribe() {
    if (m_container == nullptr) {
        return;
    }
    m_subscription = m_container->listen(
        getAssessmentProvider(m_assessmentId),
        [this](const state::AsyncValue<Assessment> *, const state::AsyncValue<Assessment> &value) {
            const bool failed = value.hasError();
            const QVariant assessment = value.hasValue() ? toVariant(value.value()) : QVariant();
            if (failed && !m_failed) {
                reportShownError(*m_container, value.error());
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
