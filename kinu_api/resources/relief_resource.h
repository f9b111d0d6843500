#pragma once

#include "kinu_api/models/relief/relief_response.h"

#include "kinu_api/http/idempotency_key.h"

#include <QCoro/QCoroTask>
#include <QtCore/QMap>

namespace kinu {

class KinuApi;

// The relief flow's one operation: where the user is and every answer so far
// in, the next page out.
class ReliefResource {
public:
    explicit ReliefResource(KinuApi &api)
        : m_api(api) {}

    // POST /api/v1/relief/<reliefId>/next_page. `currentNode` is 0 for the
    // first page of a flow; `assessmentValues` maps assessment ids (decimal
    // text) to their answers as text. `key` is the step's: the same for every
    // sending of it.
    QCoro::Task<ReliefResponse> nextPage(QMap<QString, QString> assessmentValues,
                                         qint64 currentNode, qint64 reliefId,
                                         http::IdempotencyKey key) const;

    // The posted body: {"current_node": ..., "assessment_values": {...}}.
    static QString nextPageBody(const QMap<QString, QString> &assessmentValues, qint64 currentNode);

private:
    KinuApi &m_api;
};

} // namespace kinu
