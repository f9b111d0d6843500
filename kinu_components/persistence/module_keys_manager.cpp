/*
 * Lays a patch over the current state; the two entry points differ only when the patch carries no
 * dashboard tiles.
 */
#include "persistence/module_keys_manager.h"

namespace kinu {

void ModuleKeysManager::updateModuleKeys(ModuleKeys::Patch update) {
    if (!update.dashboardItems) {
        update.dashboardItems = ModuleKeys::defaultDashboardItems();
    }
    setState(state().copyWith(update));
}

void ModuleKeysManager::updateTheme(const ModuleKeys::Patch &update) {
    setState(state().copyWith(update));
}

} // namespace kinu
