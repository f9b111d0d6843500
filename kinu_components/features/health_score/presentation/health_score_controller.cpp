#include "features/health_score/presentation/health_score_controller.h"

#include "features/health_score/data/health_score_repository.h"
#include "persistence/module_keys_manager.h"

namespace kinu {

QList<UserBodyFlag> HealthScoreController::shortList(const QList<UserBodyFlag> &flags) {
    return flags.size() >= 5 ? flags.first(3) : flags;
}

QCoro::Task<HealthScoreState> HealthScoreController::build() {
    const state::Ref ref = this->ref();
    const QString userId = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::userId));
    const std::shared_ptr<IHealthScoreRepository> repository =
        ref.watch(healthScoreRepositoryProvider);
    const qint64 score = co_await repository->getUserHealthScore(userId);
    const QList<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);
    // Each run replaces both lists with its own; a run that was superseded
    // (a new user id) leaves those of the newer one alone, and its result is
    // dropped.
    if (ref.mounted()) {
        m_allFlags = flags;
        m_shortFlags = shortList(flags);
    }
    co_return HealthScoreState{
        .score = score, .userBodyFlags = shortList(flags), .totalBodyFlags = flags.size()};
}

void HealthScoreController::setList(bool showAll) {
    const HealthScoreState &current = state().value();
    setData(current.copyWith({.userBodyFlags = showAll ? m_allFlags : m_shortFlags}));
}

} // namespace kinu
