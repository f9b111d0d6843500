#pragma once

#include "kinu_state/detail/notifier_handle_base.h"
#include "kinu_state/family_notifier.h"
#include "kinu_state/notifier_provider.h"

#include <type_traits>

namespace kinu::state {

// Notifier providers keyed by an argument: `N` derives FamilyNotifier<State, Arg> and builds
// with `State build(const Arg &arg) override`; `inputProvider(1)` is a NotifierProvider<N>.
template <typename N, typename Arg>
class NotifierProviderFamily : public detail::NotifierFamily<NotifierProvider<N>, N, Arg> {
public:
    explicit NotifierProviderFamily(QAnyStringView name, Lifetime lifetime = Lifetime::AutoDispose)
        : detail::NotifierFamily<NotifierProvider<N>, N, Arg>(name, lifetime) {
        static_assert(std::is_base_of_v<FamilyNotifier<typename N::StateType, Arg>, N>,
                      "N derives FamilyNotifier<State, Arg>");
    }
};

} // namespace kinu::state
