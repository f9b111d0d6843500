#pragma once

#include "kinu_state/detail/listener.h"

#include <memory>

namespace kinu::state {

class Container;

// A listener attached from outside the container (`Container::listen`). It keeps the provider's
// element alive; destroying or cancelling it unsubscribes, which may start the auto-dispose of
// that element. Outliving the container is harmless. This is how QML page companions keep the
// providers of their page alive.
class Subscription {
public:
    Subscription() = default;
    ~Subscription();
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;

    // Unsubscribes now; does nothing when already cancelled.
    void cancel();
    // Whether it still listens to a live element.
    bool active() const;

private:
    friend class Container;
    explicit Subscription(std::shared_ptr<detail::ListenerBase> listener);

    std::shared_ptr<detail::ListenerBase> m_listener;
};

} // namespace kinu::state
