#include "features/health_score/presentation/health_score_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/health_score/presentation/health_score_controller.h"

namespace kinu {

void HealthScorePageModel::setList(bool showAll) {
    if (module() == nullptr) {
        return;
    }
    // Only a loaded page has the button; a press while a new value loads or
    // after an error changes nothing.
    try {
        module()->container().read(healthScoreControllerProvider.notifier()).setList(showAll);
    } catch (const std::exception &) {
    }
}

void HealthScorePageModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        healthScoreControllerProvider, [this](const auto *, const auto &value) { show(value); },
        true);
}

void HealthScorePageModel::show(const state::AsyncValue<HealthScoreState> &value) {
    m_status = shownPageStatus(module()->container(), m_status, value, onReload);
    m_state = m_status == PageStatus::Data ? value.value() : HealthScoreState{};
    m_flags.setFlags(m_state.userBodyFlags);
    emit changed();
}

} // namespace kinu
