#pragma once

#include <utility>

namespace kinu::state {

// `provider.notifier()`: reading it gives the notifier object (`N&`) of a notifier provider,
// creating its element if needed. It is read, never watched.
template <typename P> class NotifierHandle {
public:
    explicit NotifierHandle(P provider)
        : provider_(std::move(provider)) {}
    const P &provider() const { return provider_; }

private:
    P provider_;
};

} // namespace kinu::state
