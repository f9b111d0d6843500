#include "prescription_page_model.h"

#include "features/prescription/provider/prescription_provider.h"
#include "module/kinu_module.h"
#include "services/error_report.h"

namespace kinu {

void PrescriptionPageModel::setPrescribedExerciseId(qint64 id) {
    if (id != m_id && !m_subscription.active()) {
        m_id = id;
        emit prescribedExerciseIdChanged();
    }
}

void PrescriptionPageModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        getPrescribedExerciseProvider(m_id),
        [this](const auto *, const auto &value) { show(value); }, true);
}

void PrescriptionPageModel::show(const state::AsyncValue<PrescribedExercise> &value) {
    if (value.hasError()) {
        if (m_status != QLatin1String("error")) {
            reportShownError(module()->container(), value.error());
        }
        m_status = QStringLiteral("error");
    } else if (const PrescribedExercise *exercise = value.valueOrNull()) {
        m_status = QStringLiteral("data");
        m_exercise = *exercise;
    } else {
        m_status = QStringLiteral("loading");
    }
    emit changed();
}

} // namespace kinu
