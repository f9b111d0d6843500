#pragma once

#include "services/api_client.h"

#include <kinu_api/models/relief/relief_response.h>
#include <kinu_state/kinu_state.h>

#include <QtCore/QMap>
#include <QtCore/QVariant>

#include <optional>

namespace kinu {

// The text form of an answer as the relief flow keeps it: a text as it is, a
// two-sided answer as {left_value: 3, right_value: 4}.
QString reliefAnswerText(const QVariant &answer);

// Walks one relief flow: asks the backend for the first page, then for the
// page after each step, sending the node reached and every answer given so
// far. The answers stay for the whole run, also across a rebuild (new keys),
// which asks for the first page again. A request that failed can be made
// again (`retry`), so one failure does not end the flow for the run.
class ReliefFlowController : public state::FamilyAsyncNotifier<ReliefResponse, qint64> {
public:
    QCoro::Task<ReliefResponse> build(const qint64 &reliefId) override;

    // The page after the current one. `answers` (one entry per assessment id,
    // from the assessment screen) are stored as their text forms first,
    // replacing earlier answers to the same assessments. The state is loading
    // meanwhile, with the current response kept. While a request runs, a
    // second call only stores its answers: the running request decides the
    // next page.
    QCoro::Task<> fetchNextPage(std::optional<QVariantMap> answers);

    // After a failure, makes the request that failed again: from the node it
    // asked from (0 when it was the first page's) with every answer given so
    // far. Does nothing unless the flow is in its error state.
    QCoro::Task<> retry();

    qint64 reliefId() const { return arg(); }
    const QMap<QString, QString> &assessmentValues() const { return m_assessmentValues; }

private:
    // Asks for the page after `node`, with the state loading meanwhile, and
    // shows the answer or the failure.
    QCoro::Task<> request(qint64 node);

    QMap<QString, QString> m_assessmentValues;
    // The node of the last request made, the one `retry` makes again.
    qint64 m_requestedNode = 0;
};

// The flow has no node to go on from: it is over.
class ReliefFlowEnded : public std::logic_error {
public:
    ReliefFlowEnded()
        : std::logic_error("the relief flow is over: there is no next page") {}
};

using ReliefFlowControllerProvider = state::AsyncNotifierProvider<ReliefFlowController>;
using ReliefFlowControllerFamily = state::AsyncNotifierProviderFamily<ReliefFlowController, qint64>;

// One controller per relief id, kept for the whole run: leaving the flow's
// screens and coming back shows where the user left it.
inline const ReliefFlowControllerFamily reliefFlowControllerProvider{"reliefFlowControllerProvider",
                                                                     state::Lifetime::KeepAlive};

} // namespace kinu
