/*
 * Counts time from its construction with a monotonic timer, and passes on timer timeouts as ticks
 * while ticking is on; now() works either way.
 */
#include "real_clock.h"

namespace kinu::media {

RealClock::RealClock(std::chrono::milliseconds tickInterval, QObject *parent)
    : Clock(parent) {
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(tickInterval);
    connect(&m_timer, &QTimer::timeout, this, &Clock::tick);
}

std::chrono::milliseconds RealClock::now() const {
    return std::chrono::milliseconds(m_elapsed.elapsed());
}

void RealClock::setTicking(bool on) {
    if (on) {
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

} // namespace kinu::media
