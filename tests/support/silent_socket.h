#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>

namespace kinu::testing {

// A Unix socket that takes every connection and never answers: a client's connect succeeds (the
// connection waits in the listening queue) and what it sends is never read. A bus that has hung
// looks like this to its clients.
class SilentSocket {
public:
    SilentSocket();
    ~SilentSocket();
    SilentSocket(const SilentSocket &) = delete;
    SilentSocket &operator=(const SilentSocket &) = delete;

    bool isListening() const { return m_fd >= 0; }
    // "unix:path=<the socket>", as a bus address names it.
    QByteArray address() const;

private:
    QTemporaryDir m_folder;
    int m_fd = -1;
};

} // namespace kinu::testing
