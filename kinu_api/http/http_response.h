#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <stdexcept>

namespace kinu::http {

// A response as the clients see it: the status and the body, with the body
// text decoded by the charset the content type names (UTF-8 for a JSON body
// that names none; Latin-1 for any other that names none, or one that cannot
// be decoded).
struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    QByteArray contentType;

    QString text() const;
    // Whether the body is UTF-8: named so, or JSON without a charset.
    bool isUtf8() const;
};

// The request never got a response: no connection, refused, reset, timed out,
// too large, or a redirect to a less safe scheme. The text names what
// happened and the request's path, never a header.
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes `body` by the charset parameter of `contentType`.
QString decodeBody(const QByteArray &body, const QByteArray &contentType);

} // namespace kinu::http
