#pragma once

#include "features/health_score/presentation/health_score_state.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The health score page's state: the score and the user's body flags,
// fetched one after the other for the current user id. Besides its value it
// keeps the full list as fetched and the short list (the first three when
// there are five flags or more, else all of them); `setList` switches the
// value between the two.
class HealthScoreController : public state::AsyncNotifier<HealthScoreState> {
public:
    QCoro::Task<HealthScoreState> build() override;

    // Lists every flag when `showAll`, the short list otherwise. Needs a
    // loaded value: rethrows the stored error, and throws while loading.
    void setList(bool showAll);

    // The flags listed before the page is expanded.
    static QList<UserBodyFlag> shortList(const QList<UserBodyFlag> &flags);

private:
    QList<UserBodyFlag> m_allFlags;
    QList<UserBodyFlag> m_shortFlags;
};

inline const state::AsyncNotifierProvider<HealthScoreController> healthScoreControllerProvider{
    "healthScoreControllerProvider", state::Lifetime::AutoDispose};

} // namespace kinu
