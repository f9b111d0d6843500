#pragma once

#include "kinu_state/detail/build_scope.h"
#include "kinu_state/detail/operations.h"

#include <functional>
#include <memory>
#include <utility>

namespace kinu::state {

class ContainerHandle;
class Ref;

namespace detail {
struct RefAccess {
    static Ref make(std::shared_ptr<BuildScope> scope);
};
} // namespace detail

// What a build function or a notifier uses to reach other providers. A cheap copyable handle:
// all copies share the state of one build, so a coroutine may keep one in its frame and check
// mounted() after every co_await. Using a Ref that is no longer mounted throws DisposedError
// (except onDispose, which then runs its callback at once).
//
// `p` below is a provider or a family member (`labelProvider(3)`).
class Ref {
public:
    // Not mounted.
    Ref() = default;

    // False once the element was disposed or this build superseded by a rebuild.
    bool mounted() const { return m_scope && m_scope->element != nullptr; }

    // watch(p): the value (T, State or AsyncValue<T>); this element rebuilds when it changes.
    // watch(p.select(f)): the selected part; rebuilds only when that part changes.
    // watch(p.future()): a QCoro::Task<T> with the loaded value (see FutureHandle).
    // A synchronous provider's build error is rethrown (and the dependency kept).
    template <typename P> auto watch(const P &provider) const {
        detail::BuildScope &scope = mountedScope();
        return detail::watch(*scope.graph, *scope.element, provider);
    }

    // read(p), read(p.select(f)), read(p.future()): as watch, without a dependency.
    // read(p.notifier()): the notifier object, N&.
    template <typename P> decltype(auto) read(const P &provider) const {
        return detail::read(*mountedScope().graph, provider);
    }

    // Calls `callback(const V *previous, const V &next)` on every change of `p` (or of the part
    // `p.select(f)`), without rebuilding; removed when this element rebuilds or is disposed.
    // `previous` is null for the immediate call and after an error.
    template <typename P, typename C>
    void listen(const P &provider, C callback, bool fireImmediately = false) const {
        detail::BuildScope &scope = mountedScope();
        detail::listen(*scope.graph, scope.element, provider, std::move(callback), fireImmediately);
    }

    // Marks `p` (or every member of a family) for rebuild; does nothing if it has no element.
    template <typename P> void invalidate(const P &provider) const {
        detail::invalidate(*mountedScope().graph, provider);
    }

    // Marks this element for rebuild.
    void invalidateSelf() const;

    // Whether an element exists for `p` now; creates none.
    template <typename P> bool exists(const P &provider) const {
        return detail::exists(*mountedScope().graph, provider);
    }

    // Runs `callback` when this build ends: before the element rebuilds, or when it is disposed.
    void onDispose(std::function<void()> callback) const;

    // A hold on the container that stays usable after this build has ended.
    ContainerHandle container() const;

private:
    friend struct detail::RefAccess;
    explicit Ref(std::shared_ptr<detail::BuildScope> scope)
        : m_scope(std::move(scope)) {}

    detail::BuildScope &mountedScope() const;

    std::shared_ptr<detail::BuildScope> m_scope;
};

inline Ref detail::RefAccess::make(std::shared_ptr<BuildScope> scope) {
    return Ref(std::move(scope));
}

} // namespace kinu::state
