/*
 * Keeps the outbox's waiting and refused entries as rows of two SQL tables. A new entry goes into
 * outbox, is read back in id order, has its attempts counted there, and leaves either by deletion
 * or by a move to outbox_rejected. Writes run inside the store's transaction, whose lambda returns
 * false when a statement fails; reads query the database directly. Adding, rejecting and erasing a
 * user ask for Durable, while deleting and counting ask for Lazy.
 */
#include "persistence/offline/outbox_table.h"

#include "persistence/offline/offline_store.h"

#include <QtCore/QVariant>
#include <QtSql/QSqlQuery>

namespace kinu {

namespace {

// entryOf reads these columns by position, so a column added or moved here must change there too,
// and in the SELECT of rejected().
const QString kColumns =
    QStringLiteral("id, user_id, base_url, path, body, idempotency_key, created_ms, attempts");

// The query must already stand on a record, as it does after next() returned true.
OutboxEntry entryOf(const QSqlQuery &row) {
    return OutboxEntry{.id = row.value(0).toLongLong(),
                       .userId = row.value(1).toString(),
                       .baseUrl = row.value(2).toString(),
                       .path = row.value(3).toString(),
                       .body = row.value(4).toString(),
                       .idempotencyKey = row.value(5).toString(),
                       .createdMs = row.value(6).toLongLong(),
                       .attempts = row.value(7).toInt()};
}

} // namespace

std::optional<OutboxEntry> OutboxTable::add(const OutboxEntry &entry) {
    OutboxEntry added = entry;
    // The INSERT names neither id nor attempts, so what the caller set in them is dropped: the
    // returned copy starts at 0 and takes its id from the new row.
    added.attempts = 0;
    const bool done = m_store.transaction(OfflineStore::Durability::Durable, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO outbox (user_id, base_url, path, body, idempotency_key, created_ms)"
            " VALUES (?, ?, ?, ?, ?, ?)"));
        query.addBindValue(entry.userId);
        query.addBindValue(entry.baseUrl);
        query.addBindValue(entry.path);
        query.addBindValue(entry.body);
        query.addBindValue(entry.idempotencyKey);
        query.addBindValue(entry.createdMs);
        if (!query.exec()) {
            return false;
        }
        added.id = query.lastInsertId().toLongLong();
        return true;
    });
    return done ? std::optional<OutboxEntry>(added) : std::nullopt;
}

// A query that fails gives an empty list, the same result as an outbox without rows.
QList<OutboxEntry> OutboxTable::pending() const {
    QList<OutboxEntry> entries;
    QSqlQuery query(m_store.database());
    if (query.exec(QStringLiteral("SELECT ") + kColumns +
                   QStringLiteral(" FROM outbox ORDER BY id"))) {
        while (query.next()) {
            entries.push_back(entryOf(query));
        }
    }
    return entries;
}

// True means that the statement ran, not that a row went: an id that is no longer there gives true
// as well.
bool OutboxTable::remove(qint64 id) {
    return m_store.transaction(OfflineStore::Durability::Lazy, [id](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
        query.addBindValue(id);
        return query.exec();
    });
}

bool OutboxTable::countAttempt(qint64 id) {
    return m_store.transaction(OfflineStore::Durability::Lazy, [id](QSqlDatabase &db) {
        QSqlQuery query(db);
        // SQL does the addition, so the count rises from the row's own value and not from a copy
        // the caller read earlier.
        query.prepare(QStringLiteral("UPDATE outbox SET attempts = attempts + 1 WHERE id = ?"));
        query.addBindValue(id);
        return query.exec();
    });
}

bool OutboxTable::reject(const OutboxEntry &entry, int status, qint64 nowMs) {
    return m_store.transaction(OfflineStore::Durability::Durable, [&](QSqlDatabase &db) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO outbox_rejected (id, user_id, base_url, path, body, idempotency_key,"
            " created_ms, status, rejected_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The values must come in the order of the nine columns above. The id is carried over;
        // attempts is not among the columns, so the count ends with the move.
        for (const QVariant &value :
             {QVariant(entry.id), QVariant(entry.userId), QVariant(entry.baseUrl),
              QVariant(entry.path), QVariant(entry.body), QVariant(entry.idempotencyKey),
              QVariant(entry.createdMs), QVariant(status), QVariant(nowMs)}) {
            insert.addBindValue(value);
        }
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
        remove.addBindValue(entry.id);
        QSqlQuery old(db);
        old.prepare(QStringLiteral("DELETE FROM outbox_rejected WHERE rejected_ms < ?"));
        // With nowMs at 10,000,000,000 the limit is 7,408,000,000, since 30 days are 2,592,000,000
        // ms. The row inserted here has rejected_ms equal to nowMs, so it stays.
        old.addBindValue(nowMs - kRejectedKeptMs);
        // The copy is made before the original is deleted, and && stops at the first failure: when
        // the INSERT fails, the DELETE does not run.
        return insert.exec() && remove.exec() && old.exec();
    });
}

bool OutboxTable::eraseUser(const QString &userId, bool pendingToo) {
    return m_store.transaction(OfflineStore::Durability::Durable, [&](QSqlDatabase &db) {
        QSqlQuery rejected(db);
        rejected.prepare(QStringLiteral("DELETE FROM outbox_rejected WHERE user_id = ?"));
        rejected.addBindValue(userId);
        if (!rejected.exec()) {
            return false;
        }
        // Without pendingToo the user's waiting entries stay and can still be sent.
        if (!pendingToo) {
            return true;
        }
        QSqlQuery pending(db);
        pending.prepare(QStringLiteral("DELETE FROM outbox WHERE user_id = ?"));
        pending.addBindValue(userId);
        return pending.exec();
    });
}

QList<RejectedOutboxEntry> OutboxTable::rejected() const {
    QList<RejectedOutboxEntry> entries;
    QSqlQuery query(m_store.database());
    // The literal 0 fills position 7, where entryOf expects attempts; status and rejected_ms
    // follow at 8 and 9.
    if (query.exec(QStringLiteral("SELECT id, user_id, base_url, path, body, idempotency_key,"
                                  " created_ms, 0, status, rejected_ms FROM outbox_rejected"
                                  " ORDER BY id"))) {
        while (query.next()) {
            entries.push_back(
                {entryOf(query), query.value(8).toInt(), query.value(9).toLongLong()});
        }
    }
    return entries;
}

} // namespace kinu
