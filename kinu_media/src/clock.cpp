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

} // namespace kinu::media
