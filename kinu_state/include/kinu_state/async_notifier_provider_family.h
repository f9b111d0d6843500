#pragma once

#include "kinu_state/async_notifier_provider.h"
#include "kinu_state/detail/notifier_handle_base.h"
#include "kinu_state/family_async_notifier.h"

#include <type_traits>

namespace kinu::state {

// Asynchronous notifier providers keyed by an argument: `N` derives
// FamilyAsyncNotifier<State, Arg> with `QCoro::Task<State> build(const Arg &arg) override`;
// `family(arg)` is an AsyncNotifierProvider<N>.
template <typename N, typename Arg>
class AsyncNotifierProviderFamily
    : public detail::NotifierFamily<AsyncNotifierProvider<N>, N, Arg> {
public:
    explicit AsyncNotifierProviderFamily(QAnyStringView name,
                                         Lifetime lifetime = Lifetime::AutoDispose)
        : detail::NotifierFamily<AsyncNotifierProvider<N>, N, Arg>(name, lifetime) {
        static_assert(std::is_base_of_v<FamilyAsyncNotifier<typename N::StateType, Arg>, N>,
                      "N derives FamilyAsyncNotifier<State, Arg>");
    }
};

} // namespace kinu::state
