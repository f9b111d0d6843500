#pragma once

// The response check every `KinuApi` resource operation runs: exactly 200 is
// success; the payload is the value under "result"; every other answer is an
// `ApiClientError` with one of two messages:
//   <label> returned status <code> with the following response: "<body>"
//   <label> returned invalid response "<body>"

#include "api_client_error.h"
#include "http/http_response.h"
#include "json/json_read.h"

#include <functional>
#include <optional>

namespace kinu {

QString statusMessage(const QString &label, const http::HttpResponse &response);
QString invalidResponseMessage(const QString &label, const http::HttpResponse &response);

// Raises the "returned status" error unless the status is exactly 200.
void expectOk(const QString &label, const http::HttpResponse &response);

// Checks the status and reads the value under "result" with `read`; any
// failure while reading raises the "returned invalid response" error.
template <class T>
T readResult(const QString &label, const http::HttpResponse &response,
             const std::function<T(const boost::json::value &, const QString &)> &read) {
    expectOk(label, response);
    try {
        const QString text = response.text();
        const QByteArray utf8 = text.toUtf8();
        const boost::json::value doc =
            json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        const boost::json::object &o = json::asObject(doc, QString());
        const boost::json::value *result = o.if_contains("result");
        if (result == nullptr) {
            throw json::JsonReadError(QStringLiteral("result"), QStringLiteral("missing"));
        }
        return read(*result, QStringLiteral("result"));
    } catch (const json::JsonReadError &) {
        throw ApiClientError(invalidResponseMessage(label, response));
    }
}

// A list whose every element is an object read by `read`.
template <class T>
QList<T> readResultList(const QString &label, const http::HttpResponse &response,
                        T (*read)(const boost::json::value &, const QString &)) {
    return readResult<QList<T>>(label, response,
                                [read](const boost::json::value &v, const QString &path) {
                                    return json::listOf<T>(v, path, read);
                                });
}

} // namespace kinu
