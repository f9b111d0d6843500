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

// Which showing of the module's view the counters are owed for, and whether
// they have gone to the host since it began or the counters were reset (a
// configuration message marks them owed again).
struct UsageReport {
    int shownView = 0; // 0: none
    int lastView = 0;
    bool sent = false;
};
inline const state::Provider<std::shared_ptr<UsageReport>> usageReportProvider{
    "usageReportProvider", [](state::Ref) { return std::make_shared<UsageReport>(); },
    state::Lifetime::KeepAlive};

// A view of the module was made: the counters are owed to the host for it.
// Returns the showing's number, for sendUsageOnViewGone.
int openUsageReport(state::Container &container);
// The view of showing `view` went without the exit path (the host deleted it
// or its window): the counters are sent as the exit path sends them, unless
// they already went since it was made, or a later view has been made since
// (an earlier view that the host let go late). Nothing is dismissed.
void sendUsageOnViewGone(state::Container &container, int view);

} // namespace kinu
