/*
 * Ties an outside listener to the lifetime of a movable handle: cancelling, destroying or
 * overwriting the handle detaches the listener from its element.
 */
#include "kinu_state/subscription.h"

#include "kinu_state/detail/element_base.h"

#include <utility>

namespace kinu::state {

Subscription::Subscription(std::shared_ptr<detail::ListenerBase> listener)
    : m_listener(std::move(listener)) {}

Subscription::~Subscription() {
    cancel();
}

Subscription::Subscription(Subscription &&other) noexcept
    : m_listener(std::move(other.m_listener)) {}

Subscription &Subscription::operator=(Subscription &&other) noexcept {
    if (this != &other) {
        cancel();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

void Subscription::cancel() {
    // Emptied first, so a second cancel() finds nothing to do.
    const std::shared_ptr<detail::ListenerBase> listener = std::exchange(m_listener, nullptr);
    // The element clears target when it is disposed, leaving nothing to detach from.
    if (listener && listener->target != nullptr) {
        listener->target->removeListener(listener.get());
    }
}

bool Subscription::active() const {
    return m_listener && m_listener->target != nullptr;
}

} // namespace kinu::state
