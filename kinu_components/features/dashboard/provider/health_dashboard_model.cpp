#include "health_dashboard_model.h"

#include "dashboard_tiles.h"
#include "module/kinu_module.h"
#include "persistence/module_keys_manager.h"

namespace kinu {

void HealthDashboardModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        moduleKeysManagerProvider.select(&ModuleKeys::dashboardItems),
        [this](const QStringList *, const QStringList &items) { show(items); }, true);
}

void HealthDashboardModel::show(const QStringList &dashboardItems) {
    m_tiles.setTiles(visibleDashboardTiles(dashboardItems));
}

} // namespace kinu
