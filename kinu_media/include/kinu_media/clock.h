#pragma once

#include <QtCore/QObject>

#include <chrono>

namespace kinu::media {

// Monotonic time and a tick for timers. A timer asks for ticks while it runs (acquireTicks /
// releaseTicks) and reads now() on each one; the clock ticks only while someone asks. A timer
// that knows when its next change is due asks for a tick then (wakeAt), so that it need not
// poll finely. A delay needs nothing but the tick at its moment: it asks for wake-ups only
// (acquireWakeUps / releaseWakeUps), and the clock does not tick in between, so a long wait (a
// retry minutes away) costs no work until it ends. The real clock is RealClock; tests drive a
// FakeClock by hand.
class Clock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Time since an arbitrary fixed point; never goes back.
    virtual std::chrono::milliseconds now() const = 0;

    void acquireTicks();
    void releaseTicks();
    bool ticking() const { return m_tickUsers > 0; }
    void acquireWakeUps();
    void releaseWakeUps();
    bool waking() const { return m_wakeUsers > 0; }
    // Asks for a tick at `when` (clock time) while ticking or waking; the clock may tick
    // earlier too.
    virtual void wakeAt(std::chrono::milliseconds when) { (void)when; }

signals:
    void tick();

protected:
    // Called when the first user arrives (true) and the last one leaves (false).
    virtual void setTicking(bool on) = 0;
    // Called when the first user of wake-ups arrives (true) and the last one leaves (false).
    virtual void setWaking(bool on) { (void)on; }

private:
    int m_tickUsers = 0;
    int m_wakeUsers = 0;
};

} // namespace kinu::media
