/*
 * Erases one user's stored data as a coroutine that holds the store and the outbox by shared_ptr,
 * so both outlive the wait for delivery.
 */
#include "services/user_data_eraser.h"

#include "persistence/offline/last_known_content.h"
#include "services/outbox/outbox.h"

namespace kinu {

QCoro::Task<> eraseUserData(std::shared_ptr<LastKnownContent> content,
                            std::shared_ptr<Outbox> outbox, UserDataErasure erasure) {
    content->eraseUser(erasure.userId);
    co_await outbox->deliverPendingOf(erasure.userId);
    outbox->erase(erasure.userId, erasure.discardPending);
}

} // namespace kinu
