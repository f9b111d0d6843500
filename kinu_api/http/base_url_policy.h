#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>
#include <stdexcept>

namespace kinu {

// A base URL the clients refuse to be built with: not a URI, a scheme other
// than http or https, or cleartext http to a host other than this device. The
// text names the reason, never the URL's user part or the key.
class InvalidBaseUrl : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace http {

// Whether `host` is this device: "localhost", 127.0.0.0/8 or ::1.
bool isLoopbackHost(const QString &host);

// Why `baseUrl` would be refused by checkedBaseUrl, or nothing when it is
// accepted. Logs nothing.
std::optional<QString> baseUrlRefusal(const QString &baseUrl);

// Parses the backend's base URL and checks that the key may be sent to it:
// https anywhere, http only to a loopback host (the demo and the tests), as
// phone platforms allow cleartext by default. The empty text (before the host
// speaks) is accepted as the empty URL; its requests fail when sent. Throws
// InvalidBaseUrl and logs the reason on the request log.
QUrl checkedBaseUrl(const QString &baseUrl);

} // namespace http
} // namespace kinu
