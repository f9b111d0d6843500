/*
 * Keeps m_next in step with the provider's next assessment id and, on request, leaves the finished
 * assessment for that one.
 */
#include "features/assessment/provider/next_assessment_model.h"

#include "companion/module_handle.h"
#include "features/assessment/provider/next_assessment_id_provider.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "persistence/usage_data_manager.h"

namespace kinu {

state::Subscription NextAssessmentModel::subscribe(state::Container &container,
                                                   qint64 assessmentId) {
    return container.listen(
        nextAssessmentIdProvider(assessmentId),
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
    // Copied first, because handlers of leaving() run before the route is built and could change
    // m_next.
    const qint64 next = *m_next;
    module()->container().read(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    // Emitted before the page is replaced, so the dialog is asked to close while its page is still
    // current.
    emit leaving();
    module()->navigator()->replace(Routes::assessmentRoute(next));
}

} // namespace kinu
