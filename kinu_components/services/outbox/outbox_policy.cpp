#include "services/outbox/outbox_policy.h"

#include <algorithm>

namespace kinu {

OutboxVerdict outboxVerdictOf(int status) {
    if (status >= 200 && status < 300) {
        return OutboxVerdict::Accepted;
    }
    // 409: the backend is still handling an earlier sending under the same
    // idempotency key (one that timed out here); the entry waits for its answer.
    if (status == 0 || status == 408 || status == 409 || status == 429 ||
        (status >= 500 && status < 600)) {
        return OutboxVerdict::Retry;
    }
    return OutboxVerdict::Rejected;
}

std::chrono::milliseconds outboxRetryDelayCap(int failures) {
    constexpr std::chrono::milliseconds first{1000};
    constexpr std::chrono::milliseconds longest{5 * 60 * 1000};
    std::chrono::milliseconds delay = first;
    for (int i = 1; i < failures && delay < longest; ++i) {
        delay *= 2;
    }
    return std::min(delay, longest);
}

std::chrono::milliseconds outboxRetryDelay(int failures, double jitter) {
    const std::chrono::milliseconds cap = outboxRetryDelayCap(failures);
    const double kept = 1.0 - 0.5 * std::clamp(jitter, 0.0, 1.0);
    return std::chrono::milliseconds(
        static_cast<long long>(static_cast<double>(cap.count()) * kept));
}

} // namespace kinu
