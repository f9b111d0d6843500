#pragma once

#include "kinu_state/detail/build_handle.h"
#include "kinu_state/provider.h"

#include <type_traits>
#include <utility>

namespace kinu::state {

// Plain providers keyed by an argument compared with operator== and hashed with std::hash or
// qHash: `labelProvider(3)` is a Provider<T>; equal arguments share one element.
//
//   inline const ProviderFamily<QString, int> labelProvider{
//       "labelProvider", [](Ref, int id) { return QString::number(id); }, Lifetime::AutoDispose};
template <typename T, typename Arg>
class ProviderFamily : public detail::BuildFamily<Provider<T>, T, Arg> {
public:
    template <typename F>
    requires std::is_invocable_r_v<T, F &, Ref, Arg>
    ProviderFamily(QAnyStringView name, F build, Lifetime lifetime = Lifetime::AutoDispose)
        : detail::BuildFamily<Provider<T>, T, Arg>(name, std::move(build), lifetime) {}
};

} // namespace kinu::state
