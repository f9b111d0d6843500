/*
 * Writes a failed request as one warning, such as "request failed: GET /a: timed out"; lower
 * levels are off by default.
 */
#include "kinu_api/http/request_log.h"

Q_LOGGING_CATEGORY(lcRequests, "kinu.http", QtWarningMsg)

namespace kinu::http {

void logFailedRequest(QByteArrayView method, const QString &path, const QString &failure) {
    qCWarning(lcRequests).noquote().nospace()
        << "request failed: " << QString::fromLatin1(method) << ' ' << path << ": " << failure;
}

} // namespace kinu::http
