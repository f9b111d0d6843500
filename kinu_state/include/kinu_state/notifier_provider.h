#pragma once

#include "kinu_state/detail/notifier_element.h"
#include "kinu_state/detail/notifier_handle_base.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/notifier.h"
#include "kinu_state/notifier_handle.h"
#include "kinu_state/selection.h"

#include <QtCore/QAnyStringView>

#include <memory>
#include <type_traits>
#include <utility>

namespace kinu::state {

// A provider whose state is held by a notifier `N` (deriving Notifier<State>) and changed only
// through N's named operations. Its value is the State; `notifier()` reaches the N object.
// Also the type of one member of a NotifierProviderFamily<N, Arg>.
//
//   inline const NotifierProvider<CounterNotifier> counterProvider{"counterProvider",
//                                                                  Lifetime::KeepAlive};
template <typename N> class NotifierProvider : public detail::NotifierHandleBase<N> {
public:
    using State = typename N::StateType;
    using Value = State;
    using Element = detail::NotifierElement<N>;
    using OverrideFn = typename detail::NotifierHandleBase<N>::OverrideFn;

    explicit NotifierProvider(QAnyStringView name, Lifetime lifetime = Lifetime::AutoDispose)
        : detail::NotifierHandleBase<N>(
              std::make_shared<const detail::NotifierSource<N>>(name.toString(), lifetime),
              nullptr) {
        static_assert(
            std::is_base_of_v<Notifier<State>, N>,
            "N derives Notifier<State>; a FamilyNotifier goes in a NotifierProviderFamily");
    }

    // `read(p.notifier())` gives N&.
    NotifierHandle<NotifierProvider> notifier() const {
        return NotifierHandle<NotifierProvider>(*this);
    }

    // A part of the state: `select(&Record::field)` or `select([](const State &s) { ... })`.
    template <typename F> Selection<NotifierProvider, F> select(F selector) const {
        return Selection<NotifierProvider, F>(*this, std::move(selector));
    }

    // Container-facing: the element of this provider, its notifier made by `replacement` if given.
    std::shared_ptr<detail::ElementBase> makeElement(detail::Graph &graph,
                                                     OverrideFn replacement) const {
        return this->template makeNotifierElement<Element>(graph, std::move(replacement));
    }

private:
    template <typename, typename, typename> friend class detail::NotifierFamily;
    NotifierProvider(std::shared_ptr<const detail::NotifierSource<N>> source,
                     std::shared_ptr<const detail::ArgBoxBase> arg)
        : detail::NotifierHandleBase<N>(std::move(source), std::move(arg)) {}
};

} // namespace kinu::state
