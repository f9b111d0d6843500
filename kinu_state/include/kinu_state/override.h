#pragma once

#include "kinu_state/detail/provider_key.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace kinu::state {

namespace detail {
class ElementBase;
class Graph;

template <typename P>
concept OverridableProvider = requires(const P &provider) {
    typename P::Element;
    typename P::OverrideFn;
    { provider.key() } -> std::same_as<ProviderKey>;
};

template <typename P>
concept OverridableFamily = requires(const P &family) {
    typename P::FamilyOverrideFn;
    { family.origin() } -> std::same_as<const void *>;
};
} // namespace detail

// A replacement of one provider, one family member or a whole family, given to a `Container`
// (tests, and the module facade for what the host provides). Made by overrideWith /
// overrideWithValue.
class Override {
public:
    using Factory = std::function<std::shared_ptr<detail::ElementBase>(
        detail::Graph &, const detail::ProviderKey &)>;

    Override(detail::ProviderKey key, bool wholeFamily, Factory factory)
        : m_key(std::move(key))
        , m_wholeFamily(wholeFamily)
        , m_factory(std::move(factory)) {}

    bool matches(const detail::ProviderKey &key) const {
        return m_wholeFamily ? key.arg && key.origin == m_key.origin : key == m_key;
    }
    bool wholeFamily() const { return m_wholeFamily; }
    std::shared_ptr<detail::ElementBase> make(detail::Graph &graph,
                                              const detail::ProviderKey &key) const {
        return m_factory(graph, key);
    }

private:
    detail::ProviderKey m_key;
    bool m_wholeFamily;
    Factory m_factory;
};

// Replaces the build of `provider` (a provider or a family member):
// - Provider<T>:              `T(Ref)`
// - FutureProvider<T>:        `QCoro::Task<T>(Ref)` (a coroutine lambda captures nothing)
// - (Async)NotifierProvider:  `std::shared_ptr<N>()` making the notifier (a subclass of N)
template <detail::OverridableProvider P, typename F>
Override overrideWith(const P &provider, F build) {
    typename P::OverrideFn replacement(std::move(build));
    return Override(provider.key(), false,
                    [provider, replacement](detail::Graph &graph, const detail::ProviderKey &) {
                        return provider.makeElement(graph, replacement);
                    });
}

// Replaces the build of every member of `family`: `T(Ref, Arg)`, `QCoro::Task<T>(Ref, Arg)`, or
// `std::shared_ptr<N>()` for notifier families. An override of one member wins over this.
template <detail::OverridableFamily P, typename F> Override overrideWith(const P &family, F build) {
    typename P::FamilyOverrideFn replacement(std::move(build));
    return Override(detail::ProviderKey{family.origin(), nullptr}, true,
                    [family, replacement](detail::Graph &graph, const detail::ProviderKey &key) {
                        return family.makeOverriddenMember(graph, key, replacement);
                    });
}

// Gives `provider` a fixed value: `T` for Provider<T>, the data of a FutureProvider<T>.
template <detail::OverridableProvider P>
Override overrideWithValue(const P &provider, typename P::OverrideValue value) {
    return overrideWith(provider, P::buildFromValue(std::move(value)));
}

} // namespace kinu::state
