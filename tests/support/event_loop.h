#pragma once

#include <QtCore/QDeadlineTimer>

#include <chrono>
#include <functional>

namespace kinu::testing {

// Runs the event loop until `condition` holds or `timeout` passes; returns
// whether the condition held. Used instead of fixed sleeps in every test.
bool waitUntil(const std::function<bool()> &condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Processes pending events, including deferred deletes and zero-time timers,
// so that "the next event-loop turn" has happened when it returns.
void nextTurn();

} // namespace kinu::testing
