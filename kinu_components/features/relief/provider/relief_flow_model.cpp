#include "relief_flow_model.h"

#include "features/relief/provider/relief_flow_provider.h"
#include "module/kinu_module.h"
#include "services/error_report.h"

#include <QtQml/QJSValue>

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
    if (id != m_reliefId && !m_subscription.active()) {
        m_reliefId = id;
        emit reliefIdChanged();
    }
}

QString ReliefFlowModel::statusOf(const state::AsyncValue<ReliefResponse> &value) {
    if (value.hasError()) {
        return QStringLiteral("error");
    }
    const ReliefResponse *response = value.valueOrNull();
    if (value.isLoading() || response == nullptr) {
        return QStringLiteral("loading");
    }
    if (!response->nodeId) {
        return QStringLiteral("success");
    }
    if (!response->page) {
        return QStringLiteral("error");
    }
    switch (response->page->type) {
    case PageType::assessment:
        return QStringLiteral("assessment");
    case PageType::prescription:
        return QStringLiteral("prescription");
    case PageType::infographic:
        return QStringLiteral("infographic");
    }
    return QStringLiteral("error");
}

void ReliefFlowModel::fetchNextPage(const QVariant &answers) {
    KinuModule *found = module();
    if (found == nullptr) {
        return;
    }
    // A JavaScript object arrives wrapped as it is; its plain form is a map.
    const QVariant plain = answers.metaType() == QMetaType::fromType<QJSValue>()
                               ? answers.value<QJSValue>().toVariant()
                               : answers;
    std::optional<QVariantMap> values;
    if (plain.typeId() == QMetaType::QVariantMap) {
        values = plain.toMap();
    }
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

void ReliefFlowModel::attached(KinuModule &module) {
    m_subscription = module.container().listen(
        reliefFlowControllerProvider(m_reliefId),
        [this](const auto *, const auto &value) { show(value); }, true);
}

void ReliefFlowModel::show(const state::AsyncValue<ReliefResponse> &value) {
    const QString status = statusOf(value);
    const ReliefResponse *response = value.valueOrNull();
    const qint64 pageId = response != nullptr && response->page ? response->page->id : 0;
    if (value.hasError() && m_status != QLatin1String("error")) {
        reportShownError(module()->container(), value.error());
    }
    if (status != m_status || pageId != m_pageId) {
        m_status = status;
        m_pageId = pageId;
        emit changed();
    }
}

} // namespace kinu
