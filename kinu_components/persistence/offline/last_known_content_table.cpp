/*
 * Runs the SQL for the stored answers, with recall(), remember() and eraseUser() each working in
 * one OfflineStore transaction. ContentKey::of() turns a URL and a user into the three values the
 * statements match on, and bindKey() binds them. remember() also calls prune(), so age and size
 * are enforced on writes, while recall() filters by age itself. Failed statements are logged, not
 * thrown.
 */
#include "persistence/offline/last_known_content_table.h"

#include <QtCore/QLoggingCategory>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace kinu {

Q_LOGGING_CATEGORY(lcLastKnownContent, "kinu.offline.content", QtInfoMsg)

ContentKey ContentKey::of(const QUrl &url, const QString &userId) {
    // For /plans?week=2#top the request is "/plans?week=2". In the fully encoded form a question
    // mark inside the path stays %3F, so the first plain one marks the start of the query.
    QString request = url.path(QUrl::FullyEncoded);
    if (url.hasQuery()) {
        request += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    }
    // Dropping the user info keeps credentials written into a URL out of the database.
    return {.baseUrl = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                    QUrl::RemoveFragment)
                           .toString(),
            .userId = userId,
            .request = request};
}

namespace {

bool run(QSqlQuery &query) {
    if (query.exec()) {
        return true;
    }
    qCWarning(lcLastKnownContent) << "stored content:" << query.lastError().text();
    return false;
}

// The statement must name its placeholders :base, :user and :request for these values to reach it.
void bindKey(QSqlQuery &query, const ContentKey &key) {
    query.bindValue(QStringLiteral(":base"), key.baseUrl);
    query.bindValue(QStringLiteral(":user"), key.userId);
    query.bindValue(QStringLiteral(":request"), key.request);
}

} // namespace

LastKnownContentTable::LastKnownContentTable(std::shared_ptr<OfflineStore> store, Limits limits)
    : m_store(std::move(store))
    , m_limits(limits) {}

std::optional<StoredContent> LastKnownContentTable::recall(const ContentKey &key, qint64 nowMs) {
    // Stays empty when the transaction cannot begin or the query fails, which the caller treats
    // like a read never stored.
    std::optional<StoredContent> found;
    m_store->transaction(OfflineStore::Durability::Lazy, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT status, content_type, body, stored_ms FROM last_known_content"
                           " WHERE base_url = :base AND user_id = :user AND request = :request"
                           " AND stored_ms >= :oldest"));
        bindKey(query, key);
        // With a maximum age of 1000 and a time of 5000, the bound is 4000: a row stored at 4000
        // still counts, one at 3999 does not. prune() deletes strictly below the same bound, so
        // the two agree.
        query.bindValue(QStringLiteral(":oldest"), nowMs - m_limits.maxAgeMs);
        if (!run(query) || !query.next()) {
            return false;
        }
        found = StoredContent{.status = query.value(0).toInt(),
                              .contentType = query.value(1).toByteArray(),
                              .body = query.value(2).toByteArray(),
                              .storedMs = query.value(3).toLongLong()};
        QSqlQuery touch(db);
        touch.prepare(
            QStringLiteral("UPDATE last_known_content SET used_ms = :now"
                           " WHERE base_url = :base AND user_id = :user AND request = :request"));
        bindKey(touch, key);
        touch.bindValue(QStringLiteral(":now"), nowMs);
        // A failure here rolls back only the use mark; `found` is already filled and is still
        // returned.
        return run(touch);
    });
    return found;
}

void LastKnownContentTable::remember(const ContentKey &key, const StoredContent &content,
                                     qint64 nowMs) {
    m_store->transaction(OfflineStore::Durability::Lazy, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT OR REPLACE INTO last_known_content"
            " (base_url, user_id, request, status, content_type, body, stored_ms, used_ms)"
            " VALUES (:base, :user, :request, :status, :type, :body, :stored, :now)"));
        bindKey(query, key);
        query.bindValue(QStringLiteral(":status"), content.status);
        query.bindValue(QStringLiteral(":type"), QString::fromLatin1(content.contentType));
        query.bindValue(QStringLiteral(":body"), content.body);
        query.bindValue(QStringLiteral(":stored"), content.storedMs);
        query.bindValue(QStringLiteral(":now"), nowMs);
        if (!run(query)) {
            return false;
        }
        // Runs after the insert and in the same transaction, so the new body counts towards the
        // cap. Its outcome is not checked: a failed clean-up does not undo the insert.
        prune(db, nowMs);
        return true;
    });
}

void LastKnownContentTable::prune(QSqlDatabase &db, qint64 nowMs) const {
    QSqlQuery old(db);
    old.prepare(QStringLiteral("DELETE FROM last_known_content WHERE stored_ms < :oldest"));
    old.bindValue(QStringLiteral(":oldest"), nowMs - m_limits.maxAgeMs);
    run(old);
    // Keeps the answers used most recently whose bodies fit together.
    QSqlQuery over(db);
    // The window adds up body sizes from the most recently used row down. With a cap of 4 MiB and
    // bodies of 3, 2 and 1 MiB in that order, the totals are 3, 5 and 6, so the last two go, even
    // though the 1 MiB body would fit beside the first. Ordering by rowid as well gives rows with
    // equal used_ms separate totals; otherwise they would share one and be kept or dropped
    // together.
    over.prepare(QStringLiteral(
        "DELETE FROM last_known_content WHERE rowid IN (SELECT rowid FROM"
        " (SELECT rowid, SUM(length(body)) OVER (ORDER BY used_ms DESC, rowid DESC) AS total"
        " FROM last_known_content) WHERE total > :cap)"));
    over.bindValue(QStringLiteral(":cap"), m_limits.maxBytes);
    run(over);
}

void LastKnownContentTable::eraseUser(const QString &userId) {
    // Durable, unlike the other transactions here: a committed erasure must not be undone by a
    // power cut, whereas a lost cache write only costs another request.
    m_store->transaction(OfflineStore::Durability::Durable, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM last_known_content WHERE user_id = :user"));
        query.bindValue(QStringLiteral(":user"), userId);
        return run(query);
    });
}

} // namespace kinu
