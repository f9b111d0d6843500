#pragma once

#include "kinu_state/async_value.h"
#include "kinu_state/detail/notifier_core.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace kinu::state {

// The notifier of an AsyncNotifierProviderFamily<N, Arg>: as AsyncNotifier<State>, built from
// the member's argument, which arg() also gives.
template <typename State, typename Arg>
class FamilyAsyncNotifier : public detail::NotifierCore<AsyncValue<State>, QCoro::Task<State>> {
public:
    using StateType = State;
    using ArgType = Arg;
    virtual QCoro::Task<State> build(const Arg &arg) = 0;

protected:
    const Arg &arg() const { return *m_arg; }
    void setData(State value) { this->setState(AsyncValue<State>::data(std::move(value))); }

private:
    friend struct detail::NotifierAccess;
    QCoro::Task<State> runBuild() final { return build(*m_arg); }

    std::optional<Arg> m_arg;
};

} // namespace kinu::state
