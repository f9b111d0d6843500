#pragma once

#include <kinu_state/kinu_state.h>

namespace kinu {

// What the module asks of the platform beyond the host channel.
class Platform {
public:
    virtual ~Platform() = default;
    // Asks the platform to close the module's view (pop the application's root
    // navigation). May throw; callers swallow the failure.
    virtual void dismiss() = 0;
};

// The platform of this module instance; the module facade overrides it.
inline const state::Provider<Platform *> platformProvider{
    "platformProvider", [](state::Ref) -> Platform * { return nullptr; },
    state::Lifetime::KeepAlive};

} // namespace kinu
