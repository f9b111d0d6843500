/*
 * Moves a manual time forward in steps, emitting tick() after those where ticking() or waking()
 * holds.
 */
#include "kinu_media/fake_clock.h"

#include <algorithm>

namespace kinu::media {

void FakeClock::advance(std::chrono::milliseconds by, std::chrono::milliseconds step) {
    if (step <= std::chrono::milliseconds(0)) {
        step = by;
    }
    while (by > std::chrono::milliseconds(0)) {
        // 50 ms in steps of 20 goes 20, 20, 10.
        const std::chrono::milliseconds next = std::min(step, by);
        m_now += next;
        by -= next;
        if (ticking() || waking()) {
            emit tick();
        }
    }
}

} // namespace kinu::media
