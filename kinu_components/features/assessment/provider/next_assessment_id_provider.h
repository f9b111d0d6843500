#pragma once

#include "features/assessments/provider/assessments_provider.h"

#include <kinu_state/kinu_state.h>

#include <optional>

namespace kinu {

// The single assessment that follows `id` in its category of the loaded list,
// or none: when the list is not held (the assessment is the start page or
// comes from the relief flow; no load is started then), while it loads or
// has failed, after the last entry of a category, before a series entry, and
// when no entry has the id.
std::optional<qint64> nextAssessmentId(const QList<AssessmentCategory> &categories, qint64 id);

inline const state::ProviderFamily<std::optional<qint64>, qint64> nextAssessmentIdProvider{
    "nextAssessmentIdProvider",
    [](state::Ref ref, qint64 id) -> std::optional<qint64> {
        if (!ref.exists(assessmentsProvider)) {
            return std::nullopt;
        }
        const state::AsyncValue<QList<AssessmentCategory>> list = ref.watch(assessmentsProvider);
        if (!list.hasValue() || list.hasError()) {
            return std::nullopt;
        }
        return nextAssessmentId(list.value(), id);
    },
    state::Lifetime::AutoDispose};

} // namespace kinu
