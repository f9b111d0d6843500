/*
 * Fills in the default tiles before merging, since copyWith() would otherwise keep the previous
 * ones.
 */
#include "module_keys_manager.h"

namespace kinu {

void ModuleKeysManager::updateModuleKeys(ModuleKeys::Patch update) {
    if (!update.dashboardItems) {
        update.dashboardItems = ModuleKeys::defaultDashboardItems();
    }
    setState(state().copyWith(update));
}

} // namespace kinu
