#pragma once

#include "persistence/module_keys_manager.h"
#include "persistence/offline/last_known_content_provider.h"
#include "services/assessments_repository.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The categories of the assessments page for the current user. Only a change
// of `userId` refetches; a successful submission invalidates it.
inline const state::FutureProvider<QList<AssessmentCategory>> assessmentsProvider{
    "assessmentsProvider",
    [](state::Ref ref) -> QCoro::Task<QList<AssessmentCategory>> {
        const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
        ref.watch(lastKnownContentRevisionProvider);
        const std::shared_ptr<AssessmentsRepository> repository =
            ref.read(assessmentsRepositoryProvider);
        co_return co_await repository->getAssessmentCategories(userId);
    },
    state::Lifetime::AutoDispose};

} // namespace kinu
