#pragma once

#include "services/user_data_erasure.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace kinu {

class LastKnownContent;
class Outbox;

// Carries out the host's "clearUserData": the content stored for the user's
// pages goes at once; the user's answers not yet delivered are sent first
// (one pass of the outbox, which delivers what the backend takes); then the
// user's refused answers go, and those still waiting only when
// `erasure.discardPending` says so.
QCoro::Task<> eraseUserData(std::shared_ptr<LastKnownContent> content,
                            std::shared_ptr<Outbox> outbox, UserDataErasure erasure);

} // namespace kinu
