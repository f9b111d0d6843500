#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace kinu::state {

// `provider.select(f)`: a part of a provider's value. Watching it rebuilds the watcher only when
// the part changes; listening to it calls back only when the part changes. `f` is a member
// pointer (`&Record::field`) or any function of the value.
template <typename P, typename F> class Selection {
public:
    using Selected = std::decay_t<std::invoke_result_t<const F &, const typename P::Value &>>;
    static_assert(std::equality_comparable<Selected>,
                  "a selected value needs operator== to tell whether it changed");

    Selection(P provider, F selector)
        : m_provider(std::move(provider))
        , m_selector(std::move(selector)) {}

    const P &provider() const { return m_provider; }
    Selected select(const typename P::Value &value) const { return std::invoke(m_selector, value); }
    const F &selector() const { return m_selector; }

private:
    P m_provider;
    F m_selector;
};

} // namespace kinu::state
