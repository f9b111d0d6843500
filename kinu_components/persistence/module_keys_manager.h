#pragma once

#include "persistence/models/module_keys.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// Holds the current configuration; the host bridge is its only writer.
class ModuleKeysManager : public state::Notifier<ModuleKeys> {
public:
    ModuleKeys build() override { return ModuleKeys{}; }

    // Replaces every given field. `dashboardItems` is the exception: when it is
    // not given the five default tiles are used.
    void updateModuleKeys(ModuleKeys::Patch update);
    // Replaces the given fields alone (a restyling: the dashboard's tiles are
    // kept when not given).
    void updateTheme(const ModuleKeys::Patch &update);
};

inline const state::NotifierProvider<ModuleKeysManager> moduleKeysManagerProvider{
    "moduleKeysManagerProvider", state::Lifetime::KeepAlive};

} // namespace kinu
