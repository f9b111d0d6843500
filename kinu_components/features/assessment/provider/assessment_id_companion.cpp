/*
 * Keeps one container subscription in step with the assessment id: an id set before the module is
 * attached is only stored, and `attached` then subscribes with it.
 */
#include "features/assessment/provider/assessment_id_companion.h"

#include "companion/module_handle.h"

namespace kinu {

void AssessmentIdCompanion::setAssessmentId(qint64 id) {
    if (id == m_assessmentId) {
        return;
    }
    m_assessmentId = id;
    emit assessmentIdChanged();
    resubscribe();
}

void AssessmentIdCompanion::attached(ModuleHandle &module) {
    m_container = &module.container();
    resubscribe();
}

void AssessmentIdCompanion::resubscribe() {
    if (m_container == nullptr) {
        return;
    }
    m_subscription = subscribe(*m_container, m_assessmentId);
}

} // namespace kinu
