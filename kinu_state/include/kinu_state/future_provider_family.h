#pragma once

#include "kinu_state/detail/build_handle.h"
#include "kinu_state/future_provider.h"

#include <QCoro/QCoroTask>

#include <type_traits>
#include <utility>

namespace kinu::state {

// Asynchronous providers keyed by an argument: `itemProvider(7)` is a FutureProvider<T>.
// The build is `QCoro::Task<T>(Ref, Arg)`, a coroutine lambda capturing nothing.
template <typename T, typename Arg>
class FutureProviderFamily : public detail::BuildFamily<FutureProvider<T>, QCoro::Task<T>, Arg> {
public:
    template <typename F>
    requires std::is_invocable_r_v<QCoro::Task<T>, F &, Ref, Arg>
    FutureProviderFamily(QAnyStringView name, F build, Lifetime lifetime = Lifetime::AutoDispose)
        : detail::BuildFamily<FutureProvider<T>, QCoro::Task<T>, Arg>(name, std::move(build),
                                                                      lifetime) {}
};

} // namespace kinu::state
