#include "http_client.h"

#include <QCoro/QCoroNetworkReply>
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

QCoro::Task<HttpResponse> HttpClient::post(QUrl url, QByteArray body, Headers headers) const {
    return send(QByteArrayLiteral("POST"), std::move(url), std::move(body), std::move(headers));
}

// What a failed request is reported as: the problem and the path, so that a
// message never carries a header (the API key) or a query value.
static std::string describe(const QUrl &url, const QString &problem) {
    return QStringLiteral("%1 (%2)").arg(problem, url.path()).toStdString();
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray verb, QUrl url, QByteArray body,
                                           Headers headers) const {
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        throw TransportError(describe(url, QStringLiteral("no backend address to send to")));
    }
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        throw TransportError(describe(url, QStringLiteral("unsupported scheme")));
    }
    if (!m_manager) {
        throw TransportError(describe(url, QStringLiteral("the network is not available")));
    }

    QNetworkRequest request(url);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply *raw = verb == "GET" ? m_manager->get(request)
                                       : m_manager->sendCustomRequest(request, verb, body);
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

    co_await qCoro(raw).waitForFinished();

    if (*tooLarge) {
        throw TransportError(describe(url, QStringLiteral("response larger than %1 bytes").arg(cap)));
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        throw TransportError(describe(url, raw->errorString()));
    }
    HttpResponse response;
    response.statusCode = status.toInt();
    response.body = raw->readAll();
    response.contentType = raw->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (response.contentType.isEmpty()) {
        response.contentType = raw->rawHeader("Content-Type");
    }
    co_return response;
}

} // namespace kinu::http
