/*
 * Keeps the latest completed and total counts from the provider and formats them for display when
 * text is read.
 */
#include "features/assessments/provider/assessment_counter_model.h"

#include "companion/module_handle.h"
#include "features/assessments/provider/assessments_counter_provider.h"

#include <QtCore/QCoreApplication>

namespace kinu {

QString AssessmentCounterModel::text() const {
    // The L in %L1 and %L2 formats the numbers by the default locale, with its digits and group
    // separators.
    return QCoreApplication::translate("AssessmentCounter", "%L1/%L2 complete")
        .arg(m_completed)
        .arg(m_total);
}

void AssessmentCounterModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        assessmentsCounterProvider,
        [this](const AssessmentsCounter *, const AssessmentsCounter &counter) {
            // Signals only real changes; a first count of 0 out of 0 equals the initial fields and
            // stays silent.
            if (counter.completed != m_completed || counter.total != m_total) {
                m_completed = counter.completed;
                m_total = counter.total;
                emit countChanged();
            }
        },
        true);
}

} // namespace kinu
