#pragma once

#include "kinu_media/clock.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace kinu::media {

// Completes once `delay` has passed on `clock` (at once for no delay). Dropping
// the waiting coroutine stops the wait. The clock wakes for it at that moment only, not in between.
// The wait keeps no reference to `clock`: a clock destroyed
// first (its module went) fails it. On a FakeClock it completes during the
// advance() that reaches the moment, so tests run fixed delays in no real time.
QCoro::Task<> clockDelay(std::shared_ptr<Clock> clock, std::chrono::milliseconds delay);

} // namespace kinu::media
