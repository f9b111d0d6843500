/*
 * The constructor writes a configuration, starts dbus-daemon on it and waits for its first output;
 * the destructor stops it. Each early return leaves m_running false, so check isRunning() before
 * using an address. The configuration and the clients take their addresses from the same two
 * functions, so they name the same sockets.
 */
#include "test_bus.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QUuid>

namespace kinu::testing {

// Abstract socket names lie outside the file system, where the temporary folder cannot keep them
// apart; the UUID does that for buses running at once.
TestBus::TestBus()
    : m_abstractName("kinu-test-bus-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces)) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (!m_folder.isValid() || daemon.isEmpty()) {
        return;
    }
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>" +
        pathAddress() + "</listen>\n  <listen>" + abstractAddress() +
        "</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n"
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n");
    file.close();
    // The daemon prints its addresses once it listens on them.
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With --nofork the daemon stays the process that m_daemon started and can signal.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    m_running = m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000);
}

TestBus::~TestBus() {
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        // A daemon that outlasts the 5 seconds after terminate() is killed, and waited for again
        // before m_folder goes.
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

QString TestBus::socketPath() const {
    return m_folder.filePath(QStringLiteral("bus"));
}

QByteArray TestBus::pathAddress() const {
    return "unix:path=" + socketPath().toLocal8Bit();
}

QByteArray TestBus::abstractAddress() const {
    return "unix:abstract=" + m_abstractName;
}

} // namespace kinu::testing
