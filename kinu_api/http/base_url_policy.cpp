/*
 * Decides whether a base URL may be used: baseUrlRefusal tests emptiness, syntax, scheme and host
 * in that order, and checkedBaseUrl turns its reason into a log line and an exception.
 */
#include "kinu_api/http/base_url_policy.h"

#include "kinu_api/http/request_log.h"

#include <QtNetwork/QHostAddress>

namespace kinu::http {

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<QString> baseUrlRefusal(const QString &baseUrl) {
    if (baseUrl.isEmpty()) {
        return std::nullopt;
    }
    const QUrl uri(baseUrl, QUrl::StrictMode);
    if (!uri.isValid()) {
        return QStringLiteral("it is not a URI");
    }
    const QString scheme = uri.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        return QStringLiteral("its scheme is neither http nor https");
    }
    if (scheme == QLatin1String("http") && !isLoopbackHost(uri.host())) {
        return QStringLiteral("http sends the key in the clear; only a loopback host "
                              "(localhost, 127.0.0.0/8, ::1) may use it, any other needs https");
    }
    return std::nullopt;
}

QUrl checkedBaseUrl(const QString &baseUrl) {
    if (const std::optional<QString> reason = baseUrlRefusal(baseUrl)) {
        qCWarning(lcRequests).noquote() << "refused the backend base URL:" << *reason;
        throw InvalidBaseUrl(reason->toStdString());
    }
    // Strict mode again, as in the check: the URL returned is parsed just as the one judged.
    return QUrl(baseUrl, QUrl::StrictMode);
}

} // namespace kinu::http
