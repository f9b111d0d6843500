#pragma once

#include "services/host_channel.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The platform method channel of this module instance ("<prefix>test_kinu_module/result");
// the module facade overrides it with the channel the host speaks over.
inline const state::Provider<HostChannel *> hostChannelProvider{
    "hostChannelProvider", [](state::Ref) -> HostChannel * { return nullptr; },
    state::Lifetime::KeepAlive};

} // namespace kinu
