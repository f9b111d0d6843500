/*
 * Drives the relief screens from the flow controller's state. Attaching subscribes for the relief
 * id; show then maps each value to a status and step through shownOf and notifies the screen when
 * the result or the page id differs from what it holds. Requests go the other way: both fetch
 * methods meet in advance, which queues a call to the controller's fetchNextPage, with answers or
 * without.
 */
#include "features/relief/provider/relief_flow_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/relief/provider/relief_flow_provider.h"
#include "services/error_report.h"

namespace kinu {

namespace {

// Everything that can fail, reaching the controller included, happens inside
// the task, so that fireAndForget reports it.
QCoro::Task<> advanceFlow(state::Container &container, qint64 reliefId,
                          std::optional<QVariantMap> answers) {
    co_await container.read(reliefFlowControllerProvider(reliefId).notifier())
        .fetchNextPage(std::move(answers));
}

} // namespace

void ReliefFlowModel::setReliefId(qint64 id) {
    // The id selects the controller to listen to, so it can change only until the subscription is
    // active.
    if (id != m_reliefId && !m_subscription.active()) {
        m_reliefId = id;
        emit reliefIdChanged();
    }
}

ReliefFlowModel::Shown ReliefFlowModel::shownOf(const state::AsyncValue<ReliefResponse> &value) {
    const PageStatus::Value status = pageStatusOf(value, onReload);
    if (status != PageStatus::Data) {
        return {.status = status};
    }
    const ReliefResponse &response = value.value();
    // A response without a node is the end of the flow. This has to be tested before the page,
    // because a missing page counts as an error only while there is a node.
    if (!response.nodeId) {
        return {.status = PageStatus::Data, .step = Step::Success};
    }
    if (!response.page) {
        return {.status = PageStatus::Error};
    }
    switch (response.page->type) {
    case PageType::assessment:
        return {.status = PageStatus::Data, .step = Step::Assessment};
    case PageType::prescription:
        return {.status = PageStatus::Data, .step = Step::Prescription};
    case PageType::infographic:
        return {.status = PageStatus::Data, .step = Step::Infographic};
    }
    // Reached when the type matches none of the three cases. With no default label, compilers can
    // warn about an enumerator the switch doesn't handle.
    return {.status = PageStatus::Error};
}

void ReliefFlowModel::fetchNextPage() {
    advance(std::nullopt);
}

void ReliefFlowModel::fetchNextPageWith(const QVariantMap &answers) {
    advance(answers);
}

void ReliefFlowModel::advance(std::optional<QVariantMap> values) {
    ModuleHandle *found = module();
    if (found == nullptr) {
        return;
    }
    // Copied here so that the queued lambda doesn't need this object, which may be gone by the
    // time it runs.
    const qint64 reliefId = m_reliefId;
    // The module is the context: the call is dropped only when the module goes.
    QMetaObject::invokeMethod(
        found,
        [found, reliefId, values] {
            state::fireAndForget(advanceFlow(found->container(), reliefId, values),
                                 "fetching the next relief page");
        },
        Qt::QueuedConnection);
}

void ReliefFlowModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        reliefFlowControllerProvider(m_reliefId),
        [this](const auto *, const auto &value) { show(value); }, true);
}

void ReliefFlowModel::show(const state::AsyncValue<ReliefResponse> &value) {
    const Shown shown = shownOf(value);
    const ReliefResponse *response = value.valueOrNull();
    // Zero stands for "no page", as when loading without an earlier response.
    const qint64 pageId = response != nullptr && response->page ? response->page->id : 0;
    // m_shown still holds the previous status here, so this comparison must stay above the
    // assignment below; it limits reporting to the moment the error status is entered.
    if (shown.status == PageStatus::Error && m_shown.status != PageStatus::Error) {
        reportShownError(module()->container(), value.error());
    }
    // The page id is compared as well because two assessments in a row give the same status and
    // step, and the screen would otherwise not hear of the second.
    if (shown != m_shown || pageId != m_pageId) {
        m_shown = shown;
        m_pageId = pageId;
        emit changed();
    }
}

} // namespace kinu
