#pragma once

#include "features/assessments/provider/assessments_provider.h"

namespace kinu {

// How many list entries are completed, out of all (a series counts as one).
struct AssessmentsCounter {
    int completed = 0;
    int total = 0;
    bool operator==(const AssessmentsCounter &) const = default;
};

AssessmentsCounter countAssessments(const QList<AssessmentCategory> &categories);

// (0, 0) while the list loads or has failed; a reload keeps the count of the
// list still on screen.
inline const state::Provider<AssessmentsCounter> assessmentsCounterProvider{
    "assessmentsCounterProvider",
    [](state::Ref ref) {
        const state::AsyncValue<QList<AssessmentCategory>> list = ref.watch(assessmentsProvider);
        return (list.hasValue() && !list.hasError()) ? countAssessments(list.value())
                                                     : AssessmentsCounter{};
    },
    state::Lifetime::AutoDispose};

} // namespace kinu
