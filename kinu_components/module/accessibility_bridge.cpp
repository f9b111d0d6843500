#include "module/accessibility_bridge.h"

#include "common_widgets/accessible_control.h"
#include "module/session_bus_probe.h"

#include <QtCore/QByteArray>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcessEnvironment>
#include <QtGui/QAccessible>

#include <memory>

namespace kinu::accessibilityBridge {

namespace {

Q_LOGGING_CATEGORY(lcAccessibility, "kinu.accessibility", QtInfoMsg)

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
constexpr bool kBridgeUsesBus = true;
#else
constexpr bool kBridgeUsesBus = false;
#endif

struct BridgeStart {
    std::unique_ptr<SessionBusProbe> probe;
    QDeadlineTimer deadline;
    bool up = false;
};

BridgeStart &bridgeStart() {
    static BridgeStart start;
    return start;
}

// One environment variable set to `value` (removed when `value` is null) while the object lives,
// and as it was before once it goes.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(m_name);
        } else {
            qputenv(m_name, value);
        }
    }
    ~EnvironmentOverride() {
        if (m_wasSet) {
            qputenv(m_name, m_previous);
        } else {
            qunsetenv(m_name);
        }
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

// The bridge is made, and connects to its bus, when accessibility is first asked about.
void bringUp(SessionBusProbe::Answer answer) {
    BridgeStart &progress = bridgeStart();
    progress.up = true;
    if (answer == SessionBusProbe::Answer::Answered) {
        progress.probe.reset();
        QAccessible::isActive();
        return;
    }
    QString reason = progress.probe->reason();
    if (answer == SessionBusProbe::Answer::Pending) {
        reason += QStringLiteral(" within %1 ms").arg(kBusAnswerTime.count());
    }
    progress.probe.reset();
    {
        // While the bridge is made, no accessibility bus is named and the session bus's address is
        // of no known kind, which fails at once. The D-Bus library keeps the address it read first
        // and the toolkit its failed connection, so the bridge stays without a bus for the run; the
        // environment is as it was again for the processes the run starts.
        const EnvironmentOverride accessibilityBus("AT_SPI_BUS_ADDRESS", QByteArray());
        const EnvironmentOverride sessionBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QAccessible::isActive();
    }
    qCInfo(lcAccessibility, "No accessibility bridge: %s", qPrintable(reason));
}

} // namespace

void probeBus() {
    BridgeStart &progress = bridgeStart();
    if (!kBridgeUsesBus || progress.probe || progress.up) {
        return;
    }
    progress.deadline = QDeadlineTimer(kBusAnswerTime);
    progress.probe = std::make_unique<SessionBusProbe>(QProcessEnvironment::systemEnvironment());
}

bool startIfBusAnswered() {
    // The module's buttons and dialogs are read its own way from the first.
    installAccessibleControls();
    BridgeStart &progress = bridgeStart();
    if (progress.up) {
        return true;
    }
    if (!kBridgeUsesBus) {
        progress.up = true;
        QAccessible::isActive();
        return true;
    }
    probeBus();
    const SessionBusProbe::Answer answer = progress.probe->answerBy(QDeadlineTimer(0));
    if (answer == SessionBusProbe::Answer::Pending) {
        return false;
    }
    bringUp(answer);
    return true;
}

void start() {
    if (startIfBusAnswered()) {
        return;
    }
    BridgeStart &progress = bridgeStart();
    bringUp(progress.probe->answerBy(progress.deadline));
}

} // namespace kinu::accessibilityBridge
