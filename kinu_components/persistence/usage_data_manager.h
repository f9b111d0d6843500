#pragma once

#include "persistence/models/usage_data.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// Counts what the user does while the module is open; every configuration
// message from the host starts a fresh set (the bridge invalidates it).
class UsageDataManager : public state::Notifier<UsageData> {
public:
    UsageData build() override { return UsageData{}; }

    void incrementAssessmentsStarted();
    void incrementAssessmentsSubmitted();
    void incrementWorkoutsStarted();
    void incrementWorkoutsCompleted();
};

inline const state::NotifierProvider<UsageDataManager> usageDataManagerProvider{
    "usageDataManagerProvider", state::Lifetime::KeepAlive};

} // namespace kinu
