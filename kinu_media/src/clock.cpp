/*
 * Counts the users of ticks and of wake-ups separately, switching each on with its first user and
 * off when the last one leaves.
 */
#include "kinu_media/clock.h"

namespace kinu::media {

void Clock::acquireTicks() {
    if (m_tickUsers++ == 0) {
        setTicking(true);
    }
}

void Clock::releaseTicks() {
    if (m_tickUsers > 0 && --m_tickUsers == 0) {
        setTicking(false);
    }
}

void Clock::acquireWakeUps() {
    if (m_wakeUsers++ == 0) {
        setWaking(true);
    }
}

void Clock::releaseWakeUps() {
    if (m_wakeUsers > 0 && --m_wakeUsers == 0) {
        setWaking(false);
    }
}

} // namespace kinu::media
