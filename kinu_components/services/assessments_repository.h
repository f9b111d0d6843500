/*
 * Provides a shared AssessmentsRepository on top of the API client; watching the client makes a
 * rebuilt client lead to a new repository.
 */
#pragma once

#include "services/api_client.h"

#include <assessments_repository/assessments_repository.h>
#include <kinu_state/kinu_state.h>

namespace kinu {

inline const state::Provider<std::shared_ptr<AssessmentsRepository>> assessmentsRepositoryProvider{
    "assessmentsRepositoryProvider",
    [](state::Ref ref) {
        return std::make_shared<AssessmentsRepository>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
