#include "module/session_bus_probe.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kinu {

namespace {

void appendUint32(QByteArray &bytes, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// The Hello call every connection makes first, which the bus answers with the connection's unique
// name: little-endian, serial 1, no body; each header field is a (code, variant) structure on an
// 8-byte boundary of the message, and the header ends on one.
QByteArray helloCall() {
    QByteArray fields;
    const auto field = [&fields](char code, char type, const QByteArray &text) {
        while ((16 + fields.size()) % 8 != 0) {
            fields.append('\0');
        }
        fields.append(code).append('\x01').append(type).append('\0');
        appendUint32(fields, static_cast<quint32>(text.size()));
        fields.append(text).append('\0');
    };
    field(1, 'o', "/org/freedesktop/DBus"); // path
    field(6, 's', "org.freedesktop.DBus");  // destination
    field(2, 's', "org.freedesktop.DBus");  // interface
    field(3, 's', "Hello");                 // member

    QByteArray message("l\x01\x00\x01", 4); // little-endian, a method call, no flags, version 1
    appendUint32(message, 0);               // body length
    appendUint32(message, 1);               // serial
    appendUint32(message, static_cast<quint32>(fields.size()));
    message += fields;
    while (message.size() % 8 != 0) {
        message.append('\0');
    }
    return message;
}

// The credentials byte, the EXTERNAL authentication as this user (the user id's decimal digits,
// hex-encoded), BEGIN without waiting for the bus's OK, and the Hello call.
QByteArray greeting() {
    return QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() +
           "\r\nBEGIN\r\n" + helloCall();
}

// The value of `key` in one address ("unix:path=/run/user/1000/bus,guid=..."), its escapes
// ("%2f") decoded; empty when the address has no such key.
QByteArray addressValue(const QByteArray &address, const QByteArray &key) {
    const QByteArray pairs = address.mid(address.indexOf(':') + 1);
    for (const QByteArray &pair : pairs.split(',')) {
        if (pair.startsWith(key + '=')) {
            return QByteArray::fromPercentEncoding(pair.mid(key.size() + 1));
        }
    }
    return {};
}

// The user's bus as the D-Bus library finds it when DBUS_SESSION_BUS_ADDRESS is not set: a socket
// "bus" of this user in XDG_RUNTIME_DIR.
QByteArray userBusAddress(const QProcessEnvironment &environment) {
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty()) {
        return {};
    }
    const QByteArray path = runtime.toLocal8Bit() + "/bus";
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || status.st_uid != ::getuid() ||
        !S_ISSOCK(status.st_mode)) {
        return {};
    }
    return "unix:path=" + path.toPercentEncoding("/");
}

} // namespace

SessionBusProbe::SessionBusProbe(const QProcessEnvironment &environment) {
    const QString atSpi = environment.value(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    const QString bus =
        atSpi.isEmpty() ? QStringLiteral("session bus") : QStringLiteral("accessibility bus");
    QByteArray addresses = atSpi.toLocal8Bit();
    if (addresses.isEmpty()) {
        const QString session = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
        addresses = environment.contains(session) ? environment.value(session).toLocal8Bit()
                                                  : userBusAddress(environment);
        if (addresses.isEmpty()) {
            finish(Answer::NoBus,
                   environment.contains(session)
                       ? QStringLiteral("no session bus: DBUS_SESSION_BUS_ADDRESS is empty")
                       : QStringLiteral("no session bus: DBUS_SESSION_BUS_ADDRESS is not set and "
                                        "XDG_RUNTIME_DIR holds no bus"));
            return;
        }
    }

    // The D-Bus library tries the addresses in order and takes the first that connects.
    QStringList unreachable;
    for (const QByteArray &address : addresses.split(';')) {
        if (address.isEmpty()) {
            continue;
        }
        const QString named =
            QStringLiteral("the %1 at %2").arg(bus, QString::fromLocal8Bit(address));
        if (!address.startsWith("unix:")) {
            finish(Answer::NoBus,
                   named + QStringLiteral(" is not a Unix socket and is not checked"));
            return;
        }
        if (connectTo(address)) {
            m_bus = named;
            const QByteArray hello = greeting();
            if (::send(m_fd, hello.constData(), static_cast<std::size_t>(hello.size()),
                       MSG_NOSIGNAL) != hello.size()) {
                finish(Answer::NoBus, m_bus + QStringLiteral(" hung up"));
                return;
            }
            m_answer = Answer::Pending;
            m_reason = m_bus + QStringLiteral(" has not answered");
            return;
        }
        if (errno == EAGAIN) {
            // Its queue of connections is full: the library would wait for it without end.
            finish(Answer::NoBus, named + QStringLiteral(" takes no more connections"));
            return;
        }
        unreachable.push_back(
            QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(address), qt_error_string(errno)));
    }
    finish(Answer::NoBus,
           QStringLiteral("the %1 cannot be reached: %2").arg(bus, unreachable.join(u", ")));
}

SessionBusProbe::~SessionBusProbe() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// Connects without blocking to a "unix:" address, by its path or its abstract name; on failure
// errno tells why.
bool SessionBusProbe::connectTo(const QByteArray &address) {
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const QByteArray path = addressValue(address, "path");
    const QByteArray abstract = addressValue(address, "abstract");
    // An abstract name starts with a NUL byte and is as long as the address length says.
    const QByteArray bytes = !path.isEmpty() ? path : QByteArray(1, '\0') + abstract;
    if ((path.isEmpty() && abstract.isEmpty()) ||
        bytes.size() >= static_cast<int>(sizeof name.sun_path)) {
        errno = EINVAL;
        return false;
    }
    std::memcpy(name.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                               static_cast<std::size_t>(bytes.size()) + (path.isEmpty() ? 0 : 1));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        return false;
    }
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&name), length) == 0) {
        return true;
    }
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    errno = error;
    return false;
}

SessionBusProbe::Answer SessionBusProbe::answerBy(QDeadlineTimer deadline) {
    while (m_answer == Answer::Pending) {
        char chunk[512];
        const ssize_t received = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (received > 0) {
            m_received.append(chunk, static_cast<qsizetype>(received));
            readAnswer();
            continue;
        }
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            finish(Answer::NoBus, m_bus + QStringLiteral(" hung up"));
            break;
        }
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            break;
        }
        pollfd readable{m_fd, POLLIN, 0};
        ::poll(&readable, 1, left < 0 ? -1 : static_cast<int>(std::min<qint64>(left, INT_MAX)));
    }
    return m_answer;
}

// The bus answers the authentication with a line, "OK <its id>" or a refusal, and then, as the
// first message on the connection, the reply to the Hello call.
void SessionBusProbe::readAnswer() {
    const qsizetype lineEnd = m_received.indexOf("\r\n");
    if (lineEnd < 0) {
        if (m_received.size() > 1024) {
            finish(Answer::NoBus, m_bus + QStringLiteral(" does not speak D-Bus"));
        }
        return;
    }
    if (!m_received.startsWith("OK ")) {
        finish(Answer::NoBus, m_bus + QStringLiteral(" refused this user"));
        return;
    }
    const QByteArray reply = m_received.mid(lineEnd + 2, 2);
    if (reply.size() < 2) {
        return;
    }
    // The first two bytes of a message: its byte order and its type, a method return or an error.
    const bool isReply = (reply[0] == 'l' || reply[0] == 'B') && (reply[1] == 2 || reply[1] == 3);
    finish(isReply ? Answer::Answered : Answer::NoBus,
           isReply ? QString() : m_bus + QStringLiteral(" does not speak D-Bus"));
}

void SessionBusProbe::finish(Answer answer, const QString &reason) {
    m_answer = answer;
    m_reason = reason;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace kinu
