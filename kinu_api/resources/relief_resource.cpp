/*
 * Asks the backend for the next page of a relief flow. Each request carries the current node
 * together with the answers passed in, so this class keeps no flow state between calls. The answer
 * is read by ReliefResponse::fromJson, where a missing node means the end.
 */
#include "kinu_api/resources/relief_resource.h"

#include "kinu_api/kinu_api.h"
#include "kinu_api/response_check.h"

namespace kinu {

namespace bj = boost::json;

QString ReliefResource::nextPageBody(const QMap<QString, QString> &assessmentValues,
                                     qint64 currentNode) {
    bj::object values;
    for (auto it = assessmentValues.cbegin(); it != assessmentValues.cend(); ++it) {
        // Answers stay JSON strings even when they look like numbers: {"12": "3"} at node 0 gives
        // {"current_node":0,"assessment_values":{"12":"3"}}. An empty map still sends
        // "assessment_values" as an empty object.
        values[json::fromQString(it.key())] = json::fromQString(it.value());
    }
    bj::object body;
    body["current_node"] = currentNode;
    body["assessment_values"] = std::move(values);
    return QString::fromStdString(bj::serialize(body));
}

QCoro::Task<ReliefResponse> ReliefResource::nextPage(QMap<QString, QString> assessmentValues,
                                                     qint64 currentNode, qint64 reliefId,
                                                     http::IdempotencyKey key) const {
    const QString path = QStringLiteral("/api/v1/relief/") + QString::number(reliefId) +
                         QStringLiteral("/next_page");
    const http::HttpResponse response =
        co_await m_api.post(path, nextPageBody(assessmentValues, currentNode), std::move(key));
    // The label names the path with its placeholder, not the id.
    co_return readResult<ReliefResponse>(QStringLiteral("POST /api/v1/relief/:reliefId/next_page"),
                                         response, &ReliefResponse::fromJson);
}

} // namespace kinu
