#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

namespace kinu {

// Asks the D-Bus bus that the toolkit's accessibility bridge would connect to whether it answers,
// without blocking the thread that asks. The bridge connects from the thread that first asks about
// accessibility and waits for the bus with no bound: a bus that takes the connection and never
// answers holds that thread for ever, and with no bus address at all the D-Bus library starts a
// bus of its own in a forked process.
//
// The probe finds the bus as the bridge and the D-Bus library do: AT_SPI_BUS_ADDRESS when set,
// else DBUS_SESSION_BUS_ADDRESS (its addresses in order, the first that takes the connection),
// else the user's bus "bus" in XDG_RUNTIME_DIR. It connects at once and sends, in one write, the
// authentication as this user, the request to begin and the bus's Hello call; the kernel queues
// the bus's answers, which are read only when asked for. Only Unix socket addresses are checked:
// any other kind (TCP, one that launches a bus) counts as no bus.
class SessionBusProbe {
public:
    enum class Answer {
        Pending,  // the bus has taken the connection and not answered yet
        Answered, // the bus authenticated this user and answered the Hello call
        NoBus,    // no bus to talk to, or it refused, hung up or cannot be checked (see reason)
    };

    explicit SessionBusProbe(const QProcessEnvironment &environment);
    ~SessionBusProbe();
    SessionBusProbe(const SessionBusProbe &) = delete;
    SessionBusProbe &operator=(const SessionBusProbe &) = delete;

    // What the bus has answered by `deadline`. An expired deadline reads what has come without
    // waiting; Pending then means the bus may still answer.
    Answer answerBy(QDeadlineTimer deadline);

    // Why the answer is NoBus, or which bus has not answered yet while it is Pending.
    QString reason() const { return m_reason; }

private:
    bool connectTo(const QByteArray &address);
    void readAnswer();
    void finish(Answer answer, const QString &reason);

    Answer m_answer = Answer::NoBus;
    QString m_reason;
    QString m_bus; // "the session bus at <address>", once one has taken the connection
    QByteArray m_received;
    int m_fd = -1;
};

} // namespace kinu
