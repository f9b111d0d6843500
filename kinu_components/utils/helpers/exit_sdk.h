#pragma once

#include <kinu_state/kinu_state.h>

namespace kinu {

// The one way out of the module: sends the usage counters to the host with
// "receiveResult" (without waiting for its reply), then asks the platform to
// dismiss the module's view. Both failures are swallowed; the navigation
// stack is left as it is.
void exitSDK(state::Ref ref);
void exitSDK(state::Container &container);

} // namespace kinu
