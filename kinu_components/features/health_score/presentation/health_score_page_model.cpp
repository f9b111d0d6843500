#include "health_score_page_model.h"

#include "common_widgets/page_status_of.h"
#include "features/health_score/presentation/health_score_controller.h"
#include "module/kinu_module.h"
#include "services/error_report.h"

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

void HealthScorePageModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        healthScoreControllerProvider, [this](const auto *, const auto &value) { show(value); },
        true);
}

void HealthScorePageModel::show(const state::AsyncValue<HealthScoreState> &value) {
    const PageStatus::Value status = pageStatusOf(value, onReload);
    if (status == PageStatus::Error && m_status != PageStatus::Error) {
        reportShownError(module()->container(), value.error());
    }
    m_status = status;
    m_state = m_status == PageStatus::Data ? value.value() : HealthScoreState{};
    m_flags.setFlags(m_state.userBodyFlags);
    emit changed();
}

} // namespace kinu
