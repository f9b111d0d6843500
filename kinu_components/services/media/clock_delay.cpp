#include "clock_delay.h"

#include <coroutine>

namespace kinu::media {

namespace {

// Suspends until the clock reaches `deadline`, listening to its ticks.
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

    bool await_ready() const { return m_clock->now() >= m_deadline; }
    void await_suspend(std::coroutine_handle<> waiting) {
        m_clock->acquireTicks();
        m_ticking = true;
        m_connection = QObject::connect(m_clock, &Clock::tick, m_clock, [this, waiting] {
            if (m_clock->now() >= m_deadline) {
                // Nothing of this object is touched once the coroutine goes on.
                stopListening();
                waiting.resume();
            }
        });
        m_clock->wakeAt(m_deadline);
    }
    void await_resume() const {}

private:
    void stopListening() {
        QObject::disconnect(m_connection);
        if (m_ticking) {
            m_ticking = false;
            m_clock->releaseTicks();
        }
    }

    Clock *m_clock;
    std::chrono::milliseconds m_deadline;
    QMetaObject::Connection m_connection;
    bool m_ticking = false;
};

} // namespace

QCoro::Task<> clockDelay(std::shared_ptr<Clock> clock, std::chrono::milliseconds delay) {
    co_await ClockDeadline(clock.get(), clock->now() + delay);
}

} // namespace kinu::media
