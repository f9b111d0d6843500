#pragma once

#include "features/health_score/data/i_health_score_repository.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The health score calls on the second client, which is read through the
// provider handle at each call (so a call uses the keys of its moment).
class HealthScoreRepository : public IHealthScoreRepository {
public:
    explicit HealthScoreRepository(state::Ref ref)
        : m_ref(std::move(ref)) {}

    QCoro::Task<qint64> getUserHealthScore(QString userId) const override;
    QCoro::Task<QList<UserBodyFlag>> getUserBodyFlags(QString userId) const override;

private:
    state::Ref m_ref;
};

std::shared_ptr<IHealthScoreRepository> healthScoreRepository(state::Ref ref);

inline const state::Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider{
    "healthScoreRepositoryProvider", &healthScoreRepository, state::Lifetime::AutoDispose};

} // namespace kinu
