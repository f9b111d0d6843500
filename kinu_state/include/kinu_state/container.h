#pragma once

#include "kinu_state/detail/graph.h"
#include "kinu_state/detail/operations.h"
#include "kinu_state/override.h"
#include "kinu_state/subscription.h"

#include <memory>
#include <utility>
#include <vector>

namespace kinu::state {

// The state container: one per module instance (each test makes its own). It holds an element
// per provider (or family member) in use and runs everything on the thread's event loop.
// Destroying it disposes every element, dependents before their dependencies.
//
// `p` below is a provider or a family member; read / listen also take `p.select(f)`,
// read takes `p.notifier()` and `p.future()`.
class Container {
public:
    Container();
    explicit Container(std::vector<Override> overrides);
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    // The up-to-date value (T, State, AsyncValue<T>); N& for `p.notifier()`;
    // QCoro::Task<T> for `p.future()`. A synchronous build's error is rethrown.
    template <typename P> decltype(auto) read(const P &provider) {
        return detail::read(*m_graph, provider);
    }

    // Marks `p` (or every member of a family) for rebuild; does nothing without an element.
    template <typename P> void invalidate(const P &provider) {
        detail::invalidate(*m_graph, provider);
    }

    // invalidate + read.
    template <typename P> decltype(auto) refresh(const P &provider) {
        invalidate(provider);
        return read(provider);
    }

    // Whether an element exists for `p` now; creates none.
    template <typename P> bool exists(const P &provider) const {
        return detail::exists(*m_graph, provider);
    }

    // Calls `callback(const V *previous, const V &next)` on every change of `p` (or of the part
    // `p.select(f)`) until the returned Subscription goes; with `fireImmediately`, also now with
    // a null `previous`. The subscription keeps the element alive.
    template <typename P, typename C>
    [[nodiscard]] Subscription listen(const P &provider, C callback, bool fireImmediately = false) {
        return Subscription(
            detail::listen(*m_graph, nullptr, provider, std::move(callback), fireImmediately));
    }

private:
    std::unique_ptr<detail::Graph> m_graph;
};

} // namespace kinu::state
