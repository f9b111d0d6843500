/*
 * Checks response statuses, parses bodies and builds the errors for both kinds of failure. In
 * readResult, expectOk runs first, then parseBody, and a JsonReadError from there on is replaced
 * by the error from invalidResponse. Each failure path logs before its error is thrown.
 */
#include "kinu_api/response_check.h"

#include "kinu_api/http/request_log.h"

namespace kinu {

// The body goes in whole, and quotes inside it are not escaped.
static QString quoted(const http::HttpResponse &response) {
    return QLatin1Char('"') + response.text() + QLatin1Char('"');
}

QString statusMessage(const QString &label, const http::HttpResponse &response) {
    return label + QStringLiteral(" returned status ") + QString::number(response.statusCode) +
           QStringLiteral(" with the following response: ") + quoted(response);
}

QString invalidResponseMessage(const QString &label, const http::HttpResponse &response) {
    return label + QStringLiteral(" returned invalid response ") + quoted(response);
}

boost::json::value parseBody(const http::HttpResponse &response, boost::json::storage_ptr storage,
                             const QString &what) {
    if (response.isUtf8()) {
        try {
            // storage is passed as a copy here because the second attempt below may still need it.
            return json::parse(std::string_view(response.body.constData(),
                                                static_cast<std::size_t>(response.body.size())),
                               what, storage);
        } catch (const json::JsonReadError &) {
            // Fall through: decoding replaces invalid sequences first.
        }
    }
    const QByteArray utf8 = response.text().toUtf8();
    return json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                       what, std::move(storage));
}

void expectOk(const QString &label, const http::HttpResponse &response) {
    // Other success codes fail too: a 201 or 204 raises the error just as a 500 does.
    if (response.statusCode != 200) {
        http::logFailedRequest(response.method, response.path,
                               QStringLiteral("status %1").arg(response.statusCode));
        throw ApiClientError(statusMessage(label, response));
    }
}

// Returns the error and leaves the throw to the caller. The logged text says status 200, so call
// it after expectOk has passed.
ApiClientError invalidResponse(const QString &label, const http::HttpResponse &response) {
    http::logFailedRequest(response.method, response.path,
                           QStringLiteral("status 200 with a body that could not be read"));
    return ApiClientError(invalidResponseMessage(label, response));
}

} // namespace kinu
