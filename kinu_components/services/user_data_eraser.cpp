#include "user_data_eraser.h"

#include "persistence/offline/last_known_content.h"
#include "services/outbox/outbox.h"

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <chrono>

namespace kinu {

namespace {

// The longest a pass of the outbox may take here: one request's deadline.
constexpr std::chrono::seconds kPassDeadline{60};

bool hasPendingOf(const Outbox &outbox, const QString &userId) {
    const QList<OutboxEntry> pending = outbox.pending();
    return std::any_of(pending.cbegin(), pending.cend(),
                       [&](const OutboxEntry &entry) { return entry.userId == userId; });
}

} // namespace

QCoro::Task<> eraseUserData(std::shared_ptr<LastKnownContent> content,
                            std::shared_ptr<Outbox> outbox, UserDataErasure erasure) {
    content->eraseUser(erasure.userId);
    if (!hasPendingOf(*outbox, erasure.userId)) {
        co_return;
    }
    // A pass that ends before deliverNow returns is heard too.
    bool ended = false;
    const QMetaObject::Connection heard = QObject::connect(
        outbox.get(), &Outbox::passEnded, outbox.get(), [&ended] { ended = true; });
    outbox->deliverNow();
    while (!ended) {
        const auto signalled = co_await qCoro(outbox.get(), &Outbox::passEnded,
                                              std::chrono::milliseconds(kPassDeadline));
        if (!signalled) {
            break;
        }
    }
    QObject::disconnect(heard);
    if (erasure.discardPending) {
        outbox->discardPendingOf(erasure.userId);
    }
}

} // namespace kinu
