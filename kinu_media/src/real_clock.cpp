#include "kinu_media/real_clock.h"

#include <algorithm>

namespace kinu::media {

RealClock::RealClock(std::chrono::milliseconds tickInterval, QObject *parent)
    : Clock(parent) {
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(tickInterval);
    connect(&m_timer, &QTimer::timeout, this, &Clock::tick);
    m_wake.setTimerType(Qt::PreciseTimer);
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &Clock::tick);
}

std::chrono::milliseconds RealClock::now() const {
    return std::chrono::milliseconds(m_elapsed.elapsed());
}

void RealClock::wakeAt(std::chrono::milliseconds when) {
    if (!ticking()) {
        return;
    }
    // One wake pending at a time: the earliest asked for.
    const auto delay = std::max(when - now(), std::chrono::milliseconds(0));
    if (!m_wake.isActive() || delay.count() < m_wake.remainingTime()) {
        m_wake.start(delay);
    }
}

void RealClock::setTicking(bool on) {
    if (on) {
        m_timer.start();
    } else {
        m_timer.stop();
        m_wake.stop();
    }
}

} // namespace kinu::media
