#pragma once

#include <kinu_state/kinu_state.h>

namespace kinu {

// Ties the module's outbox to what an answer the backend accepted changes,
// whichever page or run made it: the host is owed one more
// "assessmentsSubmitted", and the list is out of date. The module reads it
// once; it holds for the outbox's life.
bool followDeliveredAnswers(state::Ref ref);

inline const state::Provider<bool> deliveredAnswersProvider{
    "deliveredAnswersProvider", followDeliveredAnswers, state::Lifetime::KeepAlive};

} // namespace kinu
