#pragma once

#include <chrono>

namespace kinu {

// What the outbox does with an entry after a sending.
enum class OutboxVerdict {
    Accepted, // 2xx: the backend has it; the entry goes
    Retry,    // no answer (status 0), 408, 409 (the same key still being handled), 429
              // or 5xx: kept and sent again later
    Rejected, // any other answer: final, the entry moves to the rejected list
};

OutboxVerdict outboxVerdictOf(int status);

// The wait before the next sending after `failures` sendings in a row ended
// without an answer to keep: doubling from 1 s up to 5 minutes, of which a
// random part (`jitter`, 0 to 1) takes off up to half, so that many devices
// coming back at once do not all send together.
std::chrono::milliseconds outboxRetryDelay(int failures, double jitter);

// The longest wait outboxRetryDelay gives for `failures`.
std::chrono::milliseconds outboxRetryDelayCap(int failures);

} // namespace kinu
