#pragma once

#include "persistence/module_keys_manager.h"
#include "persistence/offline/last_known_content_provider.h"
#include "services/prescriptions_repository.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The body segments with their exercises for the current user; only a change
// of `userId` refetches.
inline const state::FutureProvider<QList<BodySegmentExercise>> prescriptionsProvider{
    "prescriptionsProvider",
    [](state::Ref ref) -> QCoro::Task<QList<BodySegmentExercise>> {
        const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
        ref.watch(lastKnownContentRevisionProvider);
        const std::shared_ptr<PrescriptionsRepository> repository =
            ref.read(prescriptionsRepositoryProvider);
        co_return co_await repository->getBodySegmentExercises(userId);
    },
    state::Lifetime::AutoDispose};

// The exercises of all segments, segment after segment: a prescription
// index is a position in this sequence.
QList<PrescribedExercise> flattenPrescriptions(const QList<BodySegmentExercise> &segments);

} // namespace kinu
