#include "next_assessment_model.h"

#include "companion/module_handle.h"
#include "features/assessment/provider/next_assessment_id_provider.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "persistence/usage_data_manager.h"

namespace kinu {

void NextAssessmentModel::setAssessmentId(qint64 id) {
    if (id == m_assessmentId) {
        return;
    }
    m_assessmentId = id;
    emit assessmentIdChanged();
    subscribe();
}

void NextAssessmentModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    subscribe();
}

void NextAssessmentModel::subscribe() {
    if (m_container == nullptr) {
        return;
    }
    m_subscription = m_container->listen(
        nextAssessmentIdProvider(m_assessmentId),
        [this](const std::optional<qint64> *, const std::optional<qint64> &next) {
            if (next != m_next) {
                m_next = next;
                emit nextChanged();
            }
        },
        true);
}

void NextAssessmentModel::continueToNext() {
    if (module() == nullptr || !m_next) {
        return;
    }
    const qint64 next = *m_next;
    module()->container().read(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    emit leaving();
    module()->navigator()->replace(Routes::assessmentRoute(next));
}

} // namespace kinu
