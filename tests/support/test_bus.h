#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace kinu::testing {

// A D-Bus bus of the test's own: the system's dbus-daemon on a configuration written into a
// temporary folder, listening on the folder's "bus" (where the D-Bus library looks for the user's
// bus under XDG_RUNTIME_DIR) and on an abstract socket. It stops with the object.
class TestBus {
public:
    TestBus();
    ~TestBus();
    TestBus(const TestBus &) = delete;
    TestBus &operator=(const TestBus &) = delete;

    // Whether the daemon is up and listening.
    bool isRunning() const { return m_running; }
    // The folder holding the socket "bus", to be given as XDG_RUNTIME_DIR.
    QString folder() const { return m_folder.path(); }
    QString socketPath() const;
    // "unix:path=<socketPath>" and "unix:abstract=<name>".
    QByteArray pathAddress() const;
    QByteArray abstractAddress() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_abstractName;
    QProcess m_daemon;
    bool m_running = false;
};

} // namespace kinu::testing
