#include "kinu_api/http/http_client.h"

#include "kinu_api/http/request_log.h"
#include "kinu_api/http/unrewindable_body.h"

#include <QCoro/QCoroNetworkReply>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <memory>

namespace kinu::http {

HttpClient::HttpClient(QNetworkAccessManager *manager, Limits limits)
    : m_manager(manager)
    , m_limits(limits) {}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, Headers headers) const {
    return send(QByteArrayLiteral("GET"), std::move(url), {}, std::move(headers));
}

QCoro::Task<HttpResponse> HttpClient::post(QUrl url, QByteArray body, Headers headers,
                                           IdempotencyKey key) const {
    headers.insert(QStringLiteral("Idempotency-Key"), QString::fromLatin1(key.headerValue()));
    return send(QByteArrayLiteral("POST"), std::move(url), std::move(body), std::move(headers));
}

// What a failed request is reported as: the problem and the path, so that a
// message never carries a header (the API key) or a query value. The failure
// is logged here, once, as it is raised.
static TransportError failure(const QByteArray &verb, const QUrl &url, const QString &problem) {
    logFailedRequest(verb, url.path(), problem);
    return TransportError(QStringLiteral("%1 (%2)").arg(problem, url.path()).toStdString());
}

static const char *const kAbandoned = "kinuAbandoned";

void abandonRequests(QNetworkAccessManager &manager) {
    for (QNetworkReply *reply : manager.findChildren<QNetworkReply *>()) {
        if (reply->isRunning()) {
            reply->setProperty(kAbandoned, true);
            reply->abort();
            // The reply reports its end through a queued call: delivered
            // here, so the awaiting coroutine resumes before this returns.
            QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
        }
    }
}

static QString seconds(std::chrono::milliseconds duration) {
    return QString::number(static_cast<double>(duration.count()) / 1000.0);
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray verb, QUrl url, QByteArray body,
                                           Headers headers) const {
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        throw failure(verb, url, QStringLiteral("no backend address to send to"));
    }
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        throw failure(verb, url, QStringLiteral("unsupported scheme"));
    }
    if (!m_manager) {
        throw failure(verb, url, QStringLiteral("the network is not available"));
    }

    QNetworkRequest request(url);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    // A redirect to another scheme, host or port would carry the key there:
    // such a reply ends with InsecureRedirectError and is refused below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply *raw = nullptr;
    if (verb != "GET") {
        // A backend closes a kept-alive connection after a while idle, and a
        // request that goes out on it just then meets the close. A POST,
        // which is not sent again (below), therefore goes on a connection of
        // its own, one that is not kept: the peer name its certificate is
        // checked against (the host, as always) puts it in a pool apart from
        // the other requests, and it leaves the pool as soon as it is free.
        request.setPeerVerifyName(url.host());
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        auto *device = new UnrewindableBody(std::move(body));
        raw = m_manager->sendCustomRequest(request, verb, device);
        device->setParent(raw);
    } else {
        raw = m_manager->get(request);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        raw, [](QNetworkReply *r) { r->deleteLater(); });

    // Responses above the cap are cut off rather than held in memory.
    const qint64 cap = m_limits.maxResponseBytes;
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                     [raw, cap, tooLarge](qint64 received, qint64 total) {
                         if (received > cap || total > cap) {
                             *tooLarge = true;
                             raw->abort();
                         }
                     });
    // The transfer time-out only measures silence; a backend that trickles a
    // byte now and then is cut off by the overall deadline.
    auto pastDeadline = std::make_shared<bool>(false);
    QTimer::singleShot(m_limits.overallDeadline, raw, [raw, pastDeadline] {
        if (raw->isRunning()) {
            *pastDeadline = true;
            raw->abort();
        }
    });

    co_await qCoro(raw).waitForFinished();

    if (raw->property(kAbandoned).toBool()) {
        // Not the backend's failure: nobody is left to see it.
        throw TransportError(QStringLiteral("request abandoned: the module closed (%1)")
                                 .arg(url.path())
                                 .toStdString());
    }
    if (*tooLarge) {
        throw failure(verb, url, QStringLiteral("response larger than %1 bytes").arg(cap));
    }
    if (*pastDeadline) {
        throw failure(verb, url,
                      QStringLiteral("no complete response within %1 s")
                          .arg(seconds(m_limits.overallDeadline)));
    }
    if (raw->error() == QNetworkReply::InsecureRedirectError) {
        throw failure(verb, url, QStringLiteral("refused a redirect to another origin"));
    }
    if (raw->error() == QNetworkReply::OperationCanceledError) {
        throw failure(verb, url,
                      QStringLiteral("no data for %1 s").arg(seconds(m_limits.transferTimeout)));
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A body that cannot be sent again: without an answer, the connection
    // closed before it came; with one, it is a 307 or 308, which would send
    // it again elsewhere and is the answer instead.
    if (raw->error() == QNetworkReply::ContentReSendError && !status.isValid()) {
        throw failure(verb, url,
                      QStringLiteral("the connection closed before the answer; not sent again"));
    }
    if (!status.isValid()) {
        throw failure(verb, url, raw->errorString());
    }
    HttpResponse response;
    response.statusCode = status.toInt();
    response.body = raw->readAll();
    response.contentType = raw->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (response.contentType.isEmpty()) {
        response.contentType = raw->rawHeader("Content-Type");
    }
    response.method = verb;
    response.path = url.path();
    co_return response;
}

} // namespace kinu::http
