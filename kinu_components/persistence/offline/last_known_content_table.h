#pragma once

#include "persistence/offline/offline_store.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

namespace kinu {

// Which stored read an answer belongs to: the backend (scheme, host and
// port), the user, and the request (path and query).
struct ContentKey {
    QString baseUrl;
    QString userId;
    QString request;

    static ContentKey of(const QUrl &url, const QString &userId);
    bool operator==(const ContentKey &) const = default;
};

// A stored answer and when it arrived (milliseconds since the epoch).
struct StoredContent {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    qint64 storedMs = 0;
    bool operator==(const StoredContent &) const = default;
};

// How long and how much the stored answers are kept.
struct LastKnownContentLimits {
    qint64 maxAgeMs = 30LL * 24 * 60 * 60 * 1000;
    qint64 maxBytes = 4LL * 1024 * 1024;
};

// The table of the offline database holding the last answer to each read:
// answers older than `maxAgeMs` are gone, and when the bodies together pass
// `maxBytes` the ones used longest ago go first. Nothing secret is stored:
// no header, no API key.
class LastKnownContentTable {
public:
    using Limits = LastKnownContentLimits;

    explicit LastKnownContentTable(std::shared_ptr<OfflineStore> store, Limits limits = Limits());

    // The answer stored for `key` unless it is too old; marks it used.
    std::optional<StoredContent> recall(const ContentKey &key, qint64 nowMs);
    // Stores `content` for `key` in place of what was there, then drops what
    // is too old or over the size.
    void remember(const ContentKey &key, const StoredContent &content, qint64 nowMs);
    // Drops every answer stored for `userId`, on every backend.
    void eraseUser(const QString &userId);

private:
    void prune(QSqlDatabase &db, qint64 nowMs) const;

    std::shared_ptr<OfflineStore> m_store;
    Limits m_limits;
};

} // namespace kinu
