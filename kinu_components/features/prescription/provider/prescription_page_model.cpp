/*
 * Feeds the player page from the exercise provider: attaching subscribes with the id set so far,
 * and show turns each value into the page's status and exercise.
 */
#include "features/prescription/provider/prescription_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/prescription/provider/prescription_provider.h"

namespace kinu {

void PrescriptionPageModel::setPrescribedExerciseId(qint64 id) {
    // The subscription is opened for one id, so an id that arrives while it is active is ignored.
    if (id != m_id && !m_subscription.active()) {
        m_id = id;
        emit prescribedExerciseIdChanged();
    }
}

void PrescriptionPageModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        getPrescribedExerciseProvider(m_id),
        [this](const auto *, const auto &value) { show(value); }, true);
}

void PrescriptionPageModel::show(const state::AsyncValue<PrescribedExercise> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    // Any other status leaves the last exercise in place.
    if (m_status == PageStatus::Data) {
        m_exercise = value.value();
    }
    emit changed();
}

} // namespace kinu
