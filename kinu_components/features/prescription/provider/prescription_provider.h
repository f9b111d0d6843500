/*
 * Loads one exercise by id from the repository, as an auto-disposed async provider per id.
 */
#pragma once

#include "services/prescriptions_repository.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

inline const state::FutureProviderFamily<PrescribedExercise, qint64> getPrescribedExerciseProvider{
    "getPrescribedExerciseProvider",
    [](state::Ref ref, qint64 id) -> QCoro::Task<PrescribedExercise> {
        // The local shared_ptr keeps the repository alive while the coroutine is suspended.
        const std::shared_ptr<PrescriptionsRepository> repository =
            ref.read(prescriptionsRepositoryProvider);
        co_return co_await repository->getPrescribedExercise(id);
    },
    state::Lifetime::AutoDispose};

} // namespace kinu
