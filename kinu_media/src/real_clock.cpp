/*
 * Gives the time since its creation and emits tick() in two ways: at a fixed interval while
 * ticking is on, and at single moments asked for through wakeAt(). The moments are kept sorted,
 * and one single-shot timer is armed for the earliest. They are forgotten once neither ticking nor
 * waking is on.
 */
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
    connect(&m_wake, &QTimer::timeout, this, &RealClock::wakeUp);
}

std::chrono::milliseconds RealClock::now() const {
    return std::chrono::milliseconds(m_elapsed.elapsed());
}

void RealClock::wakeAt(std::chrono::milliseconds when) {
    if (!ticking() && !waking()) {
        return;
    }
    m_moments.insert(when);
    armNextWake();
}

// One tick serves every moment that is due: at 1000, those for 980 and 1000 both go and 1016
// stays.
void RealClock::wakeUp() {
    // The moments that came are done before the tick: a listener may ask for its next one.
    m_moments.erase(m_moments.begin(), m_moments.upper_bound(now()));
    emit tick();
    armNextWake();
}

void RealClock::armNextWake() {
    if (m_moments.empty()) {
        m_wake.stop();
        return;
    }
    const auto delay = std::max(*m_moments.begin() - now(), std::chrono::milliseconds(0));
    // A timer that fires sooner is left alone, as wakeUp() arms the next one.
    if (!m_wake.isActive() || delay.count() < m_wake.remainingTime()) {
        m_wake.start(delay);
    }
}

void RealClock::forgetWakes() {
    m_wake.stop();
    m_moments.clear();
}

void RealClock::setTicking(bool on) {
    if (on) {
        m_timer.start();
    } else {
        m_timer.stop();
        if (!waking()) {
            forgetWakes();
        }
    }
}

void RealClock::setWaking(bool on) {
    if (!on && !ticking()) {
        forgetWakes();
    }
}

} // namespace kinu::media
