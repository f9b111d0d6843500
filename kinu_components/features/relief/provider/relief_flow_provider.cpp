/*
 * Walks a relief flow page by page, sending the backend a node and the text form of every answer
 * stored so far. build asks from node 0; fetchNextPage stores new answers, takes the next node
 * from the current response and hands it to request, which retry also calls with the remembered
 * node. That node is recorded before the request goes out, so a failed request can be repeated
 * from the same place. Once build is done, failures land in the state as errors.
 */
#include "features/relief/provider/relief_flow_provider.h"

#include <kinu_api/resources/relief_resource.h>

#include <QtCore/QStringList>

namespace kinu {

// Recurses into maps and lists. QVariantMap iterates in key order, so b = [1, 2] and an invalid a
// come out as "{a: null, b: [1, 2]}", whatever order they were inserted in.
QString reliefAnswerText(const QVariant &answer) {
    if (answer.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = answer.toMap();
        QStringList entries;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            entries.push_back(it.key() + QStringLiteral(": ") + reliefAnswerText(it.value()));
        }
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (answer.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant &item : answer.toList()) {
            items.push_back(reliefAnswerText(item));
        }
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // toString would turn an invalid value into empty text, which could not be told from an empty
    // answer.
    if (!answer.isValid() || answer.isNull()) {
        return QStringLiteral("null");
    }
    return answer.toString();
}

QCoro::Task<ReliefResponse> ReliefFlowController::build(const qint64 &reliefId) {
    const std::shared_ptr<KinuApi> api = ref().watch(apiClientProvider);
    // A rebuild keeps the stored answers but starts again at the first page, so a retry after it
    // fails must ask from 0 and not from the node of the earlier run.
    m_requestedNode = 0;
    co_return co_await api->reliefResource().nextPage(m_assessmentValues, 0, reliefId,
                                                      http::IdempotencyKey::create());
}

QCoro::Task<> ReliefFlowController::fetchNextPage(std::optional<QVariantMap> answers) {
    if (answers) {
        for (auto it = answers->cbegin(); it != answers->cend(); ++it) {
            m_assessmentValues.insert(it.key(), reliefAnswerText(it.value()));
        }
    }
    const state::AsyncValue<ReliefResponse> previous = state();
    if (previous.isLoading()) {
        co_return;
    }
    // Set before the first suspension, so that a second call finds the loading state and returns
    // above.
    setState(previous.toLoading());
    try {
        // An error holds no response: there is nowhere to go on from.
        if (previous.hasError()) {
            // Lands in the catch below, which puts the same error back in place of the loading
            // state.
            std::rethrow_exception(previous.error());
        }
        const ReliefResponse *current = previous.valueOrNull();
        if (current == nullptr || !current->nodeId) {
            throw ReliefFlowEnded();
        }
        // Both throws above leave the old node here, so retry then repeats the last request that
        // was sent.
        m_requestedNode = *current->nodeId;
    } catch (...) {
        setState(state::AsyncValue<ReliefResponse>::error(std::current_exception()));
        co_return;
    }
    co_await request(m_requestedNode);
}

QCoro::Task<> ReliefFlowController::retry() {
    if (!state().hasError()) {
        co_return;
    }
    setState(state::AsyncValue<ReliefResponse>::loading());
    co_await request(m_requestedNode);
}

QCoro::Task<> ReliefFlowController::request(qint64 node) {
    // Held by the coroutine itself, so mounted() can still be asked after the await.
    const state::Ref ref = this->ref();
    try {
        const std::shared_ptr<KinuApi> api = ref.read(apiClientProvider);
        // A retry is a new request: the answers it carries may have grown since.
        ReliefResponse next = co_await api->reliefResource().nextPage(
            m_assessmentValues, node, arg(), http::IdempotencyKey::create());
        // A rebuild (new keys) or the end of the run makes this answer stale.
        if (ref.mounted()) {
            setData(std::move(next));
        }
    } catch (...) {
        if (ref.mounted()) {
            setState(state::AsyncValue<ReliefResponse>::error(std::current_exception()));
        }
    }
}

} // namespace kinu
