#pragma once

#include "kinu_state/async_notifier.h"
#include "kinu_state/async_value.h"
#include "kinu_state/detail/async_notifier_element.h"
#include "kinu_state/detail/notifier_handle_base.h"
#include "kinu_state/future_handle.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/notifier_handle.h"

#include <QtCore/QAnyStringView>

#include <memory>
#include <type_traits>
#include <utility>

namespace kinu::state {

// An asynchronous provider whose state is held by a notifier `N` (deriving AsyncNotifier<State>):
// its value is an AsyncValue<State>, loaded by N's build() and then changed through N's named
// operations. Also the type of one member of an AsyncNotifierProviderFamily<N, Arg>.
template <typename N> class AsyncNotifierProvider : public detail::NotifierHandleBase<N> {
public:
    using State = typename N::StateType;
    using DataType = State;
    using Value = AsyncValue<State>;
    using Element = detail::AsyncNotifierElement<N>;
    using OverrideFn = typename detail::NotifierHandleBase<N>::OverrideFn;

    explicit AsyncNotifierProvider(QAnyStringView name, Lifetime lifetime = Lifetime::AutoDispose)
        : detail::NotifierHandleBase<N>(
              std::make_shared<const detail::NotifierSource<N>>(name.toString(), lifetime),
              nullptr) {
        static_assert(std::is_base_of_v<AsyncNotifier<State>, N>,
                      "N derives AsyncNotifier<State>; a FamilyAsyncNotifier goes in an "
                      "AsyncNotifierProviderFamily");
    }

    // `read(p.notifier())` gives N&.
    NotifierHandle<AsyncNotifierProvider> notifier() const {
        return NotifierHandle<AsyncNotifierProvider>(*this);
    }

    // `co_await ref.watch(p.future())`: the loaded state (see FutureHandle).
    FutureHandle<AsyncNotifierProvider> future() const {
        return FutureHandle<AsyncNotifierProvider>(*this);
    }

    // Container-facing: the element of this provider, its notifier made by `replacement` if given.
    std::shared_ptr<detail::ElementBase> makeElement(detail::Graph &graph,
                                                     OverrideFn replacement) const {
        return this->template makeNotifierElement<Element>(graph, std::move(replacement));
    }

private:
    template <typename, typename, typename> friend class detail::NotifierFamily;
    AsyncNotifierProvider(std::shared_ptr<const detail::NotifierSource<N>> source,
                          std::shared_ptr<const detail::ArgBoxBase> arg)
        : detail::NotifierHandleBase<N>(std::move(source), std::move(arg)) {}
};

} // namespace kinu::state
