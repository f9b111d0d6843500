/*
 * Keeps the latest count of completed assessments and words it for display; until a count arrives
 * the text is "0/0 complete".
 */
#include "assessment_counter_model.h"

#include "features/assessments/provider/assessments_counter_provider.h"
#include "module/kinu_module.h"

namespace kinu {

QString AssessmentCounterModel::text() const {
    return QString::number(m_completed) + u'/' + QString::number(m_total) +
           QStringLiteral(" complete");
}

void AssessmentCounterModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        assessmentsCounterProvider,
        [this](const AssessmentsCounter *, const AssessmentsCounter &counter) {
            // Both numbers and the text share one signal, sent only when a number differs.
            if (counter.completed != m_completed || counter.total != m_total) {
                m_completed = counter.completed;
                m_total = counter.total;
                emit countChanged();
            }
        },
        true);
}

} // namespace kinu
