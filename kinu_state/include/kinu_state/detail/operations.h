/*
 * Implements reading, watching, listening and invalidating as free functions over the graph. Most
 * paths obtain the element, bring it up to date, attach a typed listener if changes matter, and
 * then return the value, task or listener. Overloads for selections, notifier handles and futures
 * differ in what they return and in which changes count. Watch listeners mark the watching element
 * dirty, while listen callbacks run user code.
 */
#pragma once

#include "kinu_state/detail/graph.h"
#include "kinu_state/detail/listener.h"
#include "kinu_state/detail/typed_element.h"
#include "kinu_state/future_handle.h"
#include "kinu_state/notifier_handle.h"
#include "kinu_state/selection.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What `Ref` and `Container` do with providers, written once for both. `watcher` is the element
// whose build watches; `owner` the element a listener goes with (null from a container).
namespace kinu::state::detail {

// Keeps these overloads apart from those for Selection, NotifierHandle and FutureHandle, which
// carry a provider instead.
template <typename P>
concept ProviderHandle = requires(const P &provider) {
    typename P::Element;
    typename P::Value;
    { provider.key() } -> std::same_as<ProviderKey>;
};

template <typename P>
concept AnyFamily = requires(const P &family) {
    typename P::FamilyOverrideFn;
    { family.origin() } -> std::same_as<const void *>;
};

// Obtains the element and makes it current. The building check comes before ensureFresh, so an
// element in the middle of its build is not asked to build again.
template <ProviderHandle P> typename P::Element &freshElement(Graph &graph, const P &provider) {
    auto &element = graph.obtain(provider);
    throwIfBuilding(element);
    element.ensureFresh();
    return element;
}

// read

template <ProviderHandle P> typename P::Value read(Graph &graph, const P &provider) {
    return freshElement(graph, provider).stored();
}

template <typename P, typename F>
typename Selection<P, F>::Selected read(Graph &graph, const Selection<P, F> &selection) {
    // Selects from the stored value directly; if the build failed, stored() throws before the
    // selector runs.
    return selection.select(freshElement(graph, selection.provider()).stored());
}

// The result is a reference into the element, which drops its share of the notifier when released,
// so callers should not keep it.
template <typename P> auto &read(Graph &graph, const NotifierHandle<P> &handle) {
    return freshElement(graph, handle.provider()).notifier();
}

template <typename P> auto read(Graph &graph, const FutureHandle<P> &handle) {
    auto &element = graph.obtain(handle.provider());
    throwIfBuilding(element);
    // Passes a weak reference, so waiting need not keep the element alive.
    return P::Element::awaitSettled(element.weakSelf());
}

// watch

template <ProviderHandle P>
typename P::Value watch(Graph &graph, ElementBase &watcher, const P &provider) {
    using V = typename P::Value;
    auto &element = freshElement(graph, provider);
    // Watching the same provider twice in one build needs only one whole-value listener, as any
    // change already marks the watcher dirty.
    if (!watcher.watchesWhole(element)) {
        auto listener = std::make_shared<Listener<V>>();
        listener->kind = ListenerKind::Dependency;
        ElementBase *owner = &watcher;
        // The listener holds the watcher as a raw pointer, so it must not fire after the watcher
        // is gone; attach is told the owner for this link.
        listener->onValue = [owner](const V *, const V &) {
            owner->markDirty();
        };
        listener->onError = [owner] {
            owner->markDirty();
        };
        element.attach(listener, &watcher);
    }
    // Read after attaching: if the stored error is rethrown here, the watcher is already
    // subscribed and rebuilds when the source changes.
    return element.stored();
}

template <typename P, typename F>
typename Selection<P, F>::Selected watch(Graph &graph, ElementBase &watcher,
                                         const Selection<P, F> &selection) {
    using V = typename P::Value;
    using Selected = typename Selection<P, F>::Selected;
    auto &element = freshElement(graph, selection.provider());
    std::optional<Selected> seen;
    // The snapshot shares ownership of the value, so it stays valid while the user's selector
    // runs. It is null when the element holds an error.
    if (const auto value = element.snapshot()) {
        seen = selection.select(*value);
    }
    auto listener = std::make_shared<Listener<V>>();
    listener->kind = ListenerKind::Selection;
    ElementBase *owner = &watcher;
    listener->onValue = [owner, selection, seen](const V *, const V &next) mutable {
        Selected now = selection.select(next);
        // With a selector of n / 10, going from 12 to 15 keeps 1 and does nothing, while 21 gives
        // 2 and marks the watcher dirty. An empty seen always counts as a change.
        if (!seen || !(*seen == now)) {
            seen = std::move(now);
            owner->markDirty();
        }
    };
    listener->onError = [owner] {
        owner->markDirty();
    };
    element.attach(listener, &watcher);
    if (!seen) {
        element.stored(); // rethrows the build's error
    }
    return *seen;
}

template <typename P>
auto watch(Graph &graph, ElementBase &watcher, const FutureHandle<P> &handle) {
    using V = typename P::Value;
    auto &element = freshElement(graph, handle.provider());
    auto listener = std::make_shared<Listener<V>>();
    listener->kind = ListenerKind::Future;
    ElementBase *owner = &watcher;
    // Leaving the loading state completes the awaited task; any other change replaces it.
    listener->onValue = [owner](const V *previous, const V &) {
        // Loading to data leaves the watcher alone, since its task completes with that data. Data
        // to loading marks it dirty, and so does a null previous, which means there was no earlier
        // value to wait on.
        if (previous == nullptr || !previous->isLoading()) {
            owner->markDirty();
        }
    };
    element.attach(listener, &watcher);
    return P::Element::awaitSettled(element.weakSelf());
}

// listen

template <ProviderHandle P, typename C>
std::shared_ptr<ListenerBase> listen(Graph &graph, ElementBase *owner, const P &provider,
                                     C callback, bool fireImmediately) {
    using V = typename P::Value;
    auto &element = freshElement(graph, provider);
    auto listener = std::make_shared<Listener<V>>();
    listener->kind = ListenerKind::Callback;
    listener->onValue = std::function<void(const V *, const V &)>(std::move(callback));
    // Attached before the immediate call, so a change made by the callback itself is also reported
    // to this listener.
    element.attach(listener, owner);
    if (fireImmediately) {
        // The immediate call passes null as the previous value and is skipped when the element
        // holds an error. The snapshot keeps the value alive even if the callback replaces it.
        if (const auto value = element.snapshot()) {
            guarded(QStringLiteral("a listener of ") + element.name(),
                    [&] { listener->onValue(nullptr, *value); });
        }
    }
    return listener;
}

template <typename P, typename F, typename C>
std::shared_ptr<ListenerBase> listen(Graph &graph, ElementBase *owner,
                                     const Selection<P, F> &selection, C callback,
                                     bool fireImmediately) {
    using V = typename P::Value;
    using Selected = typename Selection<P, F>::Selected;
    auto &element = freshElement(graph, selection.provider());
    std::function<void(const Selected *, const Selected &)> onChange(std::move(callback));
    // Stays empty when the element holds an error, so the first later value is reported with a
    // null previous.
    std::optional<Selected> last;
    if (const auto value = element.snapshot()) {
        last = selection.select(*value);
    }
    auto listener = std::make_shared<Listener<V>>();
    listener->kind = ListenerKind::Callback;
    listener->onValue = [selection, onChange, last](const V *, const V &next) mutable {
        Selected now = selection.select(next);
        // No onError is set, so last survives an error: selecting 3, then failing, then selecting
        // 3 again calls nothing.
        if (last && *last == now) {
            return;
        }
        // Updates last before calling out, so if the callback changes the provider, the nested
        // notification compares with the new selection. Going from 3 to 5 calls onChange with 3
        // and 5.
        std::optional<Selected> previous = std::exchange(last, now);
        onChange(previous ? &*previous : nullptr, now);
    };
    element.attach(listener, owner);
    if (fireImmediately && last) {
        // The listener captured its own copy of last, so this one still holds the selection taken
        // at the start.
        const Selected now = *last;
        guarded(QStringLiteral("a listener of ") + element.name(), [&] { onChange(nullptr, now); });
    }
    return listener;
}

// invalidate / exists

template <typename P> void invalidate(Graph &graph, const P &provider) {
    // A family is invalidated by the origin its members share, a single provider or member by its
    // full key.
    if constexpr (AnyFamily<P>) {
        graph.invalidateFamily(provider.origin());
    } else {
        graph.invalidate(provider.key());
    }
}

template <ProviderHandle P> bool exists(const Graph &graph, const P &provider) {
    // Looks the key up without obtaining the element, so asking does not create or build it.
    return graph.find(provider.key()) != nullptr;
}

} // namespace kinu::state::detail
