#pragma once

#include "kinu_state/detail/notifier_core.h"

#include <optional>

namespace kinu::state {

// The notifier of a NotifierProviderFamily<N, Arg>: as Notifier<State>, built from the member's
// argument, which arg() also gives.
template <typename State, typename Arg>
class FamilyNotifier : public detail::NotifierCore<State, State> {
public:
    using StateType = State;
    using ArgType = Arg;
    virtual State build(const Arg &arg) = 0;

protected:
    const Arg &arg() const { return *m_arg; }

private:
    friend struct detail::NotifierAccess;
    State runBuild() final { return build(*m_arg); }

    std::optional<Arg> m_arg;
};

} // namespace kinu::state
