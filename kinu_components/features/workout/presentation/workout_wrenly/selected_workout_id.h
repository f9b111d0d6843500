#pragma once

#include <kinu_state/kinu_state.h>

#include <optional>

namespace kinu::workout {

// The ready-made template chosen on the sessions page, absent at start and
// after "BUILD SESSION" resets it. Kept for the whole run.
class SelectedWorkoutId : public state::Notifier<std::optional<qint64>> {
public:
    std::optional<qint64> build() override { return std::nullopt; }
    void set(qint64 templateId) { setState(templateId); }
};

inline const state::NotifierProvider<SelectedWorkoutId> selectedWorkoutIdProvider{
    "selectedWorkoutIdProvider", state::Lifetime::KeepAlive};

} // namespace kinu::workout
