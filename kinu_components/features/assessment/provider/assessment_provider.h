#pragma once

#include "persistence/offline/last_known_content_provider.h"
#include "services/assessments_repository.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// One assessment for answering; pages watching the same id share one fetch.
inline const state::FutureProviderFamily<Assessment, qint64> getAssessmentProvider{
    "getAssessmentProvider",
    [](state::Ref ref, qint64 id) -> QCoro::Task<Assessment> {
        ref.watch(lastKnownContentRevisionProvider);
        const std::shared_ptr<AssessmentsRepository> repository =
            ref.read(assessmentsRepositoryProvider);
        co_return co_await repository->getAssessment(id);
    },
    state::Lifetime::AutoDispose};

} // namespace kinu
