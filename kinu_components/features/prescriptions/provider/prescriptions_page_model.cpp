/*
 * Connects the prescriptions provider to the list page: attaching subscribes, show sets the status
 * and refills the section model, and openPrescription pushes the player route for a tile.
 */
#include "features/prescriptions/provider/prescriptions_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/prescriptions/provider/prescriptions_provider.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/id_text.h"

namespace kinu {

void PrescriptionsPageModel::openPrescription(int prescriptionIndex,
                                              const QString &prescribedExerciseId) {
    // Text that yields no id opens nothing.
    const std::optional<qint64> id = idFromText(prescribedExerciseId);
    if (module() != nullptr && id) {
        module()->navigator()->push(Routes::prescriptionRoute(prescriptionIndex, *id));
    }
}

void PrescriptionsPageModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        prescriptionsProvider, [this](const auto *, const auto &value) { show(value); }, true);
}

void PrescriptionsPageModel::show(const state::AsyncValue<QList<BodySegmentExercise>> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    // Without data the sections are emptied, so isEmpty is also true while loading or after an
    // error and means "no prescriptions" only together with the data status.
    m_sections.setSegments(m_status == PageStatus::Data ? value.value()
                                                        : QList<BodySegmentExercise>{});
    // Comes after the refill because isEmpty reads the sections and relies on this signal.
    emit changed();
}

} // namespace kinu
