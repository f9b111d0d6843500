#pragma once

#include "features/workout/domain/workout.h"

#include <kinu_state/kinu_state.h>

#include <chrono>

namespace kinu::workout {

// Fetches the one workout the overview, the session and the exercise count
// read: after a 2-second wait on the module's clock, the builder's answers
// are dropped and the workout comes from the chosen template, or else from
// the builder's answers.
class WrenlySessionLoadingController : public state::AsyncNotifier<Workout> {
public:
    static constexpr std::chrono::milliseconds kWait{2000};

    QCoro::Task<Workout> build() override;
};

inline const state::AsyncNotifierProvider<WrenlySessionLoadingController>
    wrenlySessionLoadingControllerProvider{"wrenlySessionLoadingControllerProvider",
                                           state::Lifetime::AutoDispose};

} // namespace kinu::workout
