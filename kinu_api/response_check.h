#pragma once

// The response check every `KinuApi` resource operation runs: exactly 200 is
// success; the payload is the value under "result"; every other answer is an
// `ApiClientError` with one of two messages:
//   <label> returned status <code> with the following response: "<body>"
//   <label> returned invalid response "<body>"

#include "kinu_api/api_client_error.h"
#include "kinu_api/http/http_response.h"
#include <kinu_json/json_read.h>

#include <functional>
#include <optional>

namespace kinu {

QString statusMessage(const QString &label, const http::HttpResponse &response);
QString invalidResponseMessage(const QString &label, const http::HttpResponse &response);

// Raises the "returned status" error unless the status is exactly 200.
// Failures are logged once on the request log (http/request_log.h).
void expectOk(const QString &label, const http::HttpResponse &response);
// The "returned invalid response" error, logged.
ApiClientError invalidResponse(const QString &label, const http::HttpResponse &response);

// The body as a JSON document. A UTF-8 body is parsed as it came; any other
// (and a UTF-8 body with invalid sequences) is decoded by its charset first.
// Throws json::JsonReadError, which names the document `what`.
boost::json::value parseBody(const http::HttpResponse &response, boost::json::storage_ptr storage,
                             const QString &what = QStringLiteral("body"));

// Checks the status and reads the value under "result" with `read`; any
// failure while reading raises the "returned invalid response" error.
template <class T, class Read>
T readResult(const QString &label, const http::HttpResponse &response, Read read) {
    expectOk(label, response);
    try {
        // The document only lives while the records are read: one arena for
        // it, on memory kept from the answers before.
        json::DocumentArena arena(static_cast<std::size_t>(response.body.size()));
        const boost::json::value doc = parseBody(response, arena.storage());
        const boost::json::object &o = json::asObject(doc, QString());
        const boost::json::value *result = o.if_contains("result");
        if (result == nullptr) {
            throw json::JsonReadError(QStringLiteral("result"), QStringLiteral("missing"));
        }
        return read(*result, json::Path(QStringLiteral("result")));
    } catch (const json::JsonReadError &) {
        throw invalidResponse(label, response);
    }
}

// A list whose every element is an object read by `read`.
template <class T>
QList<T> readResultList(const QString &label, const http::HttpResponse &response,
                        T (*read)(const boost::json::value &, const json::Path &)) {
    return readResult<QList<T>>(label, response,
                                [read](const boost::json::value &v, const json::Path &path) {
                                    return json::listOf<T>(v, path, read);
                                });
}

} // namespace kinu
