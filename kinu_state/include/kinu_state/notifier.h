#pragma once

#include "kinu_state/detail/notifier_core.h"

namespace kinu::state {

// The notifier of a NotifierProvider<N>: `N` derives Notifier<State>, returns the first state
// from build() (which may use ref() to watch or read other providers) and changes it only
// through its own named operations, with the protected state() / setState().
template <typename State> class Notifier : public detail::NotifierCore<State, State> {
public:
    using StateType = State;
    virtual State build() = 0;

private:
    State runBuild() final { return build(); }
};

} // namespace kinu::state
