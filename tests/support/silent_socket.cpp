/*
 * Binds a listening Unix stream socket inside a temporary folder and never calls accept, so
 * clients stay in the backlog; when any setup step fails, m_fd stays or returns to -1 and
 * isListening() is false.
 */
#include "silent_socket.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kinu::testing {

SilentSocket::SilentSocket() {
    const QByteArray path = m_folder.filePath(QStringLiteral("silent")).toLocal8Bit();
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, so that the zeroed structure still ends it with a
    // NUL.
    if (!m_folder.isValid() || path.size() >= static_cast<int>(sizeof name.sun_path)) {
        return;
    }
    std::memcpy(name.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        return;
    }
    if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&name), sizeof name) != 0 ||
        ::listen(m_fd, 64) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SilentSocket::~SilentSocket() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QByteArray SilentSocket::address() const {
    return "unix:path=" + m_folder.filePath(QStringLiteral("silent")).toLocal8Bit();
}

} // namespace kinu::testing
