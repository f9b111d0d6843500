/*
 * Connects the outbox's accepted signal to a refresh of the assessments list and the submitted
 * count.
 */
#include "features/assessment/provider/delivered_answers.h"

#include "features/assessments/provider/assessments_provider.h"
#include "persistence/usage_data_manager.h"
#include "services/outbox/outbox_provider.h"

namespace kinu {

bool followDeliveredAnswers(state::Ref ref) {
    const std::shared_ptr<Outbox> outbox = ref.read(outboxProvider);
    const state::ContainerHandle container = ref.container();
    // Every call adds another connection, which would count each answer again; the outbox as
    // context ends it with the outbox.
    QObject::connect(
        outbox.get(), &Outbox::accepted, outbox.get(), [container](const OutboxEntry &) {
            if (container.alive()) {
                container.invalidate(assessmentsProvider);
                container.read(usageDataManagerProvider.notifier()).incrementAssessmentsSubmitted();
            }
        });
    return true;
}

} // namespace kinu
