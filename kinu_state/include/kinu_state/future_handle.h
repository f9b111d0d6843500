#pragma once

#include <utility>

namespace kinu::state {

// `provider.future()` of an asynchronous provider: reading or watching it gives a
// `QCoro::Task<T>` that completes with the current value, or with the next one while loading,
// or throws the error. Watching it rebuilds the watcher when the provider starts a new build or
// its notifier sets a new state, not when the awaited build completes.
template <typename P> class FutureHandle {
public:
    explicit FutureHandle(P provider)
        : m_provider(std::move(provider)) {}
    const P &provider() const { return m_provider; }

private:
    P m_provider;
};

} // namespace kinu::state
