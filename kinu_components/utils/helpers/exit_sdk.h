#pragma once

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The one way out of the module: sends the usage counters to the host with
// "receiveResult" (without waiting for its reply), then asks the platform to
// dismiss the module's view. Both failures are swallowed; the navigation
// stack is left as it is.
void exitSDK(state::Ref ref);
void exitSDK(state::Container &container);
void exitSDK(const state::ContainerHandle &container);

// Whether the counters have gone to the host since the module's view was
// made or the counters were reset (a configuration message invalidates it).
struct UsageReport {
    bool sent = false;
};
inline const state::Provider<std::shared_ptr<UsageReport>> usageReportProvider{
    "usageReportProvider", [](state::Ref) { return std::make_shared<UsageReport>(); },
    state::Lifetime::KeepAlive};

// A view of the module was made: the counters are owed to the host again.
void openUsageReport(state::Container &container);
// The module's view went without the exit path (the host deleted it or its
// window): the counters are sent as the exit path sends them, unless they
// already went since the view was made. Nothing is dismissed.
void sendUsageOnViewGone(state::Container &container);

} // namespace kinu
