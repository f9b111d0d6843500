#pragma once

#include "persistence/offline/outbox_entry.h"

#include <QtCore/QList>

#include <optional>

namespace kinu {

class OfflineStore;

// The outbox's rows in the offline database. An entry is on the disk
// (synchronous=FULL) before `add` returns; the other writes may be lost with
// the machine's power, which only means that an entry is sent again, under
// its key.
class OutboxTable {
public:
    // How long a rejected entry is kept (for a look at what was refused): 30 days.
    static constexpr qint64 kRejectedKeptMs = 30LL * 24 * 60 * 60 * 1000;

    explicit OutboxTable(OfflineStore &store)
        : m_store(store) {}

    // Adds an entry (its id and attempts are the table's); none when the
    // database refused it.
    std::optional<OutboxEntry> add(const OutboxEntry &entry);
    // The entries waiting, oldest first.
    QList<OutboxEntry> pending() const;
    bool remove(qint64 id);
    bool countAttempt(qint64 id);
    // Moves the entry to the rejected list with `status`; rejected entries
    // older than kRejectedKeptMs go then.
    bool reject(const OutboxEntry &entry, int status, qint64 nowMs);
    // Erases `userId`'s rejected entries, and its waiting ones with `pendingToo`.
    bool eraseUser(const QString &userId, bool pendingToo);
    QList<RejectedOutboxEntry> rejected() const;

private:
    OfflineStore &m_store;
};

} // namespace kinu
