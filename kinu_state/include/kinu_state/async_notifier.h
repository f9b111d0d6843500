#pragma once

#include "kinu_state/async_value.h"
#include "kinu_state/detail/notifier_core.h"

#include <QCoro/QCoroTask>

#include <utility>

namespace kinu::state {

// The notifier of an AsyncNotifierProvider<N>: build() is a coroutine whose result becomes the
// data; state() is an AsyncValue<State>, replaced by setState(AsyncValue) or setData(value).
// The notifier stays alive until its build's coroutine finishes, even if its provider is
// disposed meanwhile; after a co_await, build() checks ref().mounted() before going on.
template <typename State>
class AsyncNotifier : public detail::NotifierCore<AsyncValue<State>, QCoro::Task<State>> {
public:
    using StateType = State;
    virtual QCoro::Task<State> build() = 0;

protected:
    void setData(State value) { this->setState(AsyncValue<State>::data(std::move(value))); }

private:
    QCoro::Task<State> runBuild() final { return build(); }
};

} // namespace kinu::state
