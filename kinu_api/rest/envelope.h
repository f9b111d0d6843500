#pragma once

// The envelope every response of the second client's users carries:
// {"success": bool, "result": payload, "error_message": text (may be absent)}.

#include "kinu_api/rest/rest_client.h"
#include <kinu_json/json_read.h>

#include <exception>
#include <functional>
#include <stdexcept>

namespace kinu {

// The envelope's own failure: an answer whose "success" is false.
class EnvelopeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the envelope: the payload through `read` when "success" is true,
// otherwise an error with "error_message" or "Error <operationName>".
template <class T, class Read>
T readEnvelope(const boost::json::value &body, const QString &operationName, Read read) {
    const auto &o = json::asObject(body, QStringLiteral("response"));
    if (json::requiredBool(o, "success", QString())) {
        // The payload is read where it lies: no copy of the document.
        static const boost::json::value missing;
        const boost::json::value *result = o.if_contains("result");
        return read(result != nullptr ? *result : missing, json::Path(QStringLiteral("result")));
    }
    const std::optional<QString> message = json::optionalString(o, "error_message", QString());
    throw EnvelopeError(
        (message ? *message : QStringLiteral("Error ") + operationName).toStdString());
}

// Reads the envelope of a response from RestClient::fetch. The document only
// lives while it is read, in the thread's document arena (json_read.h), so a
// `read` keeps no JSON value of it, only what it made from it.
template <class T, class Read>
T readEnvelopeResponse(const http::HttpResponse &response, const QString &operationName,
                       Read read) {
    json::DocumentArena arena(static_cast<std::size_t>(response.body.size()));
    const boost::json::value body = RestClient::parseJson(response, arena.storage());
    return readEnvelope<T>(body, operationName, read);
}

// One guarded GET through the second client: every error inside it (the
// envelope's, a bad status, a transport failure, an unreadable body) comes out
// as a plain std::runtime_error carrying the caught error's text, with the
// caught error nested in it (so that an error report can tell its kind).
template <class T>
QCoro::Task<T> envelopeGet(RestClient client, QString operationName, QString path,
                           QueryParameters query,
                           std::function<T(const boost::json::value &, const json::Path &)> read) {
    try {
        const http::HttpResponse response = co_await client.fetch(path, query);
        co_return readEnvelopeResponse<T>(response, operationName, read);
    } catch (const std::exception &e) {
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

} // namespace kinu
