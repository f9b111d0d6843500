/*
 * Turns each reported list of `dashboardItems` into the page's rows, through a subscription held
 * in a member so that it lasts beyond the call that makes it.
 */
#include "features/dashboard/provider/health_dashboard_model.h"

#include "companion/module_handle.h"
#include "features/dashboard/provider/dashboard_tiles.h"
#include "persistence/module_keys_manager.h"

namespace kinu {

void HealthDashboardModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        moduleKeysManagerProvider.select(&ModuleKeys::dashboardItems),
        [this](const QStringList *, const QStringList &items) { show(items); }, true);
}

void HealthDashboardModel::retranslate() {
    // `title` is translated at each read, so the signal is enough to refresh it.
    emit retranslated();
    m_tiles.retranslate();
}

void HealthDashboardModel::show(const QStringList &dashboardItems) {
    m_tiles.setTiles(visibleDashboardTiles(dashboardItems));
}

} // namespace kinu
