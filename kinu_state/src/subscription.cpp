/*
 * Owns the registration of a listener and removes it from its target on cancellation, destruction
 * or move assignment.
 */
#include "kinu_state/subscription.h"

#include "kinu_state/detail/element_base.h"

#include <utility>

namespace kinu::state {

Subscription::Subscription(std::shared_ptr<detail::ListenerBase> listener)
    : listener_(std::move(listener)) {}

Subscription::~Subscription() {
    cancel();
}

Subscription::Subscription(Subscription &&other) noexcept
    : listener_(std::move(other.listener_)) {}

Subscription &Subscription::operator=(Subscription &&other) noexcept {
    if (this != &other) {
        cancel();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::cancel() {
    // Emptied before the removal, so a repeated or nested cancel finds nothing to do; the local
    // pointer keeps the listener alive during the call.
    const std::shared_ptr<detail::ListenerBase> listener = std::exchange(listener_, nullptr);
    if (listener && listener->target != nullptr) {
        listener->target->removeListener(listener.get());
    }
}

bool Subscription::active() const {
    return listener_ && listener_->target != nullptr;
}

} // namespace kinu::state
