#include "prescriptions_page_model.h"

#include "common_widgets/page_status_of.h"
#include "features/prescriptions/provider/prescriptions_provider.h"
#include "module/kinu_module.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "services/error_report.h"
#include "utils/extensions/id_text.h"

namespace kinu {

void PrescriptionsPageModel::openPrescription(int prescriptionIndex,
                                              const QString &prescribedExerciseId) {
    const std::optional<qint64> id = idFromText(prescribedExerciseId);
    if (module() != nullptr && id) {
        module()->navigator()->push(Routes::prescriptionRoute(prescriptionIndex, *id));
    }
}

void PrescriptionsPageModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        prescriptionsProvider, [this](const auto *, const auto &value) { show(value); }, true);
}

void PrescriptionsPageModel::show(const state::AsyncValue<QList<BodySegmentExercise>> &value) {
    const PageStatus::Value status = pageStatusOf(value, onReload);
    if (status == PageStatus::Error && m_status != PageStatus::Error) {
        reportShownError(module()->container(), value.error());
    }
    m_status = status;
    m_sections.setSegments(m_status == PageStatus::Data ? value.value()
                                                        : QList<BodySegmentExercise>{});
    emit changed();
}

} // namespace kinu
