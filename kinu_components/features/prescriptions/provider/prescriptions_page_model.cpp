#include "prescriptions_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/prescriptions/provider/prescriptions_provider.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "utils/extensions/id_text.h"

#include <QtCore/QVariantMap>

namespace kinu {

QVariantList PrescriptionsPageModel::buildSections(const QList<BodySegmentExercise> &segments) {
    int prescriptionIndex = 0;
    QVariantList sections;
    for (const BodySegmentExercise &segment : segments) {
        QVariantList tiles;
        for (const PrescribedExercise &exercise : segment.prescribedExercises) {
            tiles.push_back(QVariantMap{{QStringLiteral("prescriptionIndex"), prescriptionIndex},
                                        {QStringLiteral("id"), idText(exercise.id)},
                                        {QStringLiteral("name"), exercise.name},
                                        {QStringLiteral("image"), exercise.exerciseImage}});
            ++prescriptionIndex;
        }
        sections.push_back(QVariantMap{{QStringLiteral("label"), segment.label},
                                       {QStringLiteral("tiles"), tiles}});
    }
    return sections;
}

void PrescriptionsPageModel::openPrescription(int prescriptionIndex,
                                              const QString &prescribedExerciseId) {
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
    if (m_status == PageStatus::Data) {
        m_sections = buildSections(value.value());
    } else {
        m_sections.clear();
    }
    emit changed();
}

} // namespace kinu
