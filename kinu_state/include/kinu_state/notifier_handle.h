#pragma once

#include <utility>

namespace kinu::state {

// `provider.notifier()`: reading it gives the notifier object (`N&`) of a notifier provider,
// creating its element if needed. It is read, never watched.
template <typename P> class NotifierHandle {
public:
    explicit NotifierHandle(P provider)
        : m_provider(std::move(provider)) {}
    const P &provider() const { return m_provider; }

private:
    P m_provider;
};

} // namespace kinu::state
