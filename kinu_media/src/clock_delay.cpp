#include "kinu_media/clock_delay.h"

#include <kinu_state/deferred_work.h>

#include <QtCore/QPointer>

#include <coroutine>
#include <stdexcept>

namespace kinu::media {

namespace {

// Suspends until the clock reaches `deadline`, woken by the clock at that moment alone. A clock
// destroyed first (its module went) ends the wait with an error, resumed as deferred work.
class ClockDeadline {
public:
    ClockDeadline(Clock *clock, std::chrono::milliseconds deadline)
        : m_clock(clock)
        , m_deadline(deadline) {}
    // Copied only before it waits (the coroutine machinery may copy it), when
    // it holds nothing but the clock and the moment.
    ClockDeadline(const ClockDeadline &other)
        : m_clock(other.m_clock)
        , m_deadline(other.m_deadline) {}
    ClockDeadline &operator=(const ClockDeadline &) = delete;
    ~ClockDeadline() { stopListening(); }

    bool await_ready() const { return !m_clock || m_clock->now() >= m_deadline; }
    void await_suspend(std::coroutine_handle<> waiting) {
        m_clock->acquireWakeUps();
        m_waking = true;
        m_connection = QObject::connect(m_clock, &Clock::tick, m_clock, [this, waiting] {
            if (m_clock->now() >= m_deadline) {
                // Nothing of this object is touched once the coroutine goes on.
                stopListening();
                waiting.resume();
            }
        });
        m_gone = QObject::connect(m_clock, &QObject::destroyed, [this, waiting] {
            QObject::disconnect(m_connection);
            QObject::disconnect(m_gone);
            m_waking = false;
            state::runLater([waiting] { waiting.resume(); });
        });
        m_clock->wakeAt(m_deadline);
    }
    void await_resume() const {
        if (!m_clock) {
            throw std::runtime_error("the clock stopped before the moment came");
        }
    }

private:
    void stopListening() {
        QObject::disconnect(m_connection);
        QObject::disconnect(m_gone);
        if (m_waking && m_clock) {
            m_clock->releaseWakeUps();
        }
        m_waking = false;
    }

    QPointer<Clock> m_clock;
    std::chrono::milliseconds m_deadline;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_gone;
    bool m_waking = false;
};

} // namespace

QCoro::Task<> clockDelay(std::shared_ptr<Clock> clock, std::chrono::milliseconds delay) {
    Clock *const raw = clock.get();
    const std::chrono::milliseconds deadline = raw->now() + delay;
    // The wait holds no reference of its own: it would keep the clock (and so itself) alive
    // after its owner let go.
    clock.reset();
    co_await ClockDeadline(raw, deadline);
}

} // namespace kinu::media
