#pragma once

#include "kinu_api/http/http_response.h"
#include "kinu_api/http/idempotency_key.h"

#include <QCoro/QCoroTask>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

#include <chrono>

namespace kinu::http {

using Headers = QMap<QString, QString>;

// Plain GET and POST on the module's network access manager, with the limits
// every request of the module has: a transfer time-out (no byte for that
// long), an overall deadline from start to last byte, a cap on the response
// size, redirects only within the origin (so the key never reaches another
// host), and TLS errors never ignored. Every transport failure is logged once
// on the request log (request_log.h).
struct HttpLimits {
    std::chrono::milliseconds transferTimeout{30000};
    std::chrono::milliseconds overallDeadline{60000};
    qint64 maxResponseBytes = 32LL * 1024 * 1024;
};

// Ends every request of `manager` still in flight, so that the coroutines
// awaiting them resume (with a TransportError) and are freed while their
// owners still exist. The module calls it as it goes, before its state and
// its manager are destroyed; a reply left running would keep its awaiting
// chain suspended for ever.
void abandonRequests(QNetworkAccessManager &manager);

class HttpClient {
public:
    using Limits = HttpLimits;

    explicit HttpClient(QNetworkAccessManager *manager, Limits limits = Limits());

    QCoro::Task<HttpResponse> get(QUrl url, Headers headers) const;
    // Sent once, on a connection of its own: with `key` as its
    // "Idempotency-Key", and never again by the network layer when the
    // connection closes before the answer (the request then fails with a
    // TransportError; the backend may have handled it, and a sending again
    // with the same key gets its first answer). A 307 or 308, which would
    // send it again to another address, is not followed: it is the answer.
    QCoro::Task<HttpResponse> post(QUrl url, QByteArray body, Headers headers,
                                   IdempotencyKey key) const;

    QNetworkAccessManager *manager() const { return m_manager; }
    const Limits &limits() const { return m_limits; }

private:
    QCoro::Task<HttpResponse> send(QByteArray verb, QUrl url, QByteArray body,
                                   Headers headers) const;

    QPointer<QNetworkAccessManager> m_manager;
    Limits m_limits;
};

} // namespace kinu::http
