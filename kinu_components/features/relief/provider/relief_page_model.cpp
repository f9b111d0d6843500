/*
 * Keeps the relief id of the page and, on getStarted, pushes that flow's route. An existing flow
 * in error has its retry started first, and the push does not wait for its result.
 */
#include "features/relief/provider/relief_page_model.h"

#include "companion/module_handle.h"
#include "features/relief/provider/relief_flow_provider.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"

namespace kinu {

void ReliefPageModel::setReliefId(qint64 id) {
    // Setting the same id again emits nothing, so bindings are not run again without a change.
    if (id != m_reliefId) {
        m_reliefId = id;
        emit reliefIdChanged();
    }
}

void ReliefPageModel::getStarted() {
    ModuleHandle *found = module();
    if (found == nullptr) {
        return;
    }
    state::Container &container = found->container();
    const auto flow = reliefFlowControllerProvider(m_reliefId);
    // A flow not begun yet begins when its steps' page watches it.
    if (container.exists(flow) && container.read(flow).hasError()) {
        state::fireAndForget(container.read(flow.notifier()).retry(),
                             "asking again for the relief page that failed");
    }
    found->navigator()->push(Routes::reliefFlowRoute(m_reliefId));
}

} // namespace kinu
