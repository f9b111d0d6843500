#include "features/workout/presentation/workout_wrenly/session_loading_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"

namespace kinu {

void SessionLoadingModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        workout::wrenlySessionLoadingControllerProvider,
        [this](const auto *previous, const auto &value) { show(value, previous != nullptr); },
        true);
}

void SessionLoadingModel::show(const state::AsyncValue<workout::Workout> &value, bool isChange) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    emit changed();
    // A new value with a workout moves on to the overview, once; the
    // navigation runs on the next turn, outside the container's notification.
    if (isChange && m_status == PageStatus::Data && !m_replaced) {
        m_replaced = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (module() != nullptr) {
                    module()->navigator()->replace(Routes::sessionOverviewRoute());
                }
            },
            Qt::QueuedConnection);
    }
}

} // namespace kinu
