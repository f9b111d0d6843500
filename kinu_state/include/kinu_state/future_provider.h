#pragma once

#include "kinu_state/async_value.h"
#include "kinu_state/detail/built_provider.h"
#include "kinu_state/detail/future_element.h"
#include "kinu_state/detail/ready_task.h"
#include "kinu_state/future_handle.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/ref.h"

#include <QCoro/QCoroTask>
#include <QtCore/QAnyStringView>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kinu::state {

// An asynchronous provider: `build(Ref) -> QCoro::Task<T>`, started when its element is created
// and on every rebuild; its value is an AsyncValue<T>. The build coroutine captures nothing and
// takes its parameters by value (its Ref is safe to keep across co_await). Also the type of one
// member of a FutureProviderFamily<T, Arg>.
template <typename T>
class FutureProvider : public detail::BuiltProvider<QCoro::Task<T>, detail::FutureElement<T>> {
    using Base = detail::BuiltProvider<QCoro::Task<T>, detail::FutureElement<T>>;

public:
    using DataType = T;
    using Value = AsyncValue<T>;
    using OverrideFn = typename Base::OverrideFn;
    using OverrideValue = T;

    template <typename F>
    requires std::is_invocable_r_v<QCoro::Task<T>, F &, Ref>
    FutureProvider(QAnyStringView name, F build, Lifetime lifetime = Lifetime::AutoDispose)
        : Base(name, std::move(build), lifetime) {}

    // `co_await ref.watch(p.future())`: the loaded value (see FutureHandle).
    FutureHandle<FutureProvider> future() const { return FutureHandle<FutureProvider>(*this); }

    static OverrideFn buildFromValue(T value) {
        return [value](Ref) {
            return detail::readyTask<T>(value);
        };
    }

private:
    template <typename, typename, typename> friend class detail::BuildFamily;
    FutureProvider(std::shared_ptr<const detail::BuildSource<QCoro::Task<T>>> source,
                   std::shared_ptr<const detail::ArgBoxBase> arg)
        : Base(std::move(source), std::move(arg)) {}
};

} // namespace kinu::state
