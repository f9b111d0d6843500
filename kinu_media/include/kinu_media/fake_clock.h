#pragma once

#include "kinu_media/clock.h"

namespace kinu::media {

// A clock that moves only when told: advance() steps time forward, ticking after every step
// while someone asks for ticks or wake-ups, as the real clock would. For tests and UI flows that
// fast-forward timers.
class FakeClock : public Clock {
    Q_OBJECT

public:
    using Clock::Clock;

    std::chrono::milliseconds now() const override { return m_now; }

    // Moves time on by `by`, in steps of at most `step`.
    void advance(std::chrono::milliseconds by,
                 std::chrono::milliseconds step = std::chrono::milliseconds(10));

protected:
    void setTicking(bool) override {}

private:
    std::chrono::milliseconds m_now{0};
};

} // namespace kinu::media
