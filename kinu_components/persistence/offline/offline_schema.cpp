#include "persistence/offline/offline_schema.h"

namespace kinu {

const std::vector<OfflineSchemaStep> &offlineSchemaSteps() {
    static const std::vector<OfflineSchemaStep> steps{
        // The answers not yet accepted by the backend, in the order they were
        // made. No API key and no header: the key is the host's, given again
        // at each run.
        {1,
         {QStringLiteral("CREATE TABLE outbox ("
                         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                         " user_id TEXT NOT NULL,"
                         " base_url TEXT NOT NULL,"
                         " path TEXT NOT NULL,"
                         " body TEXT NOT NULL,"
                         " idempotency_key TEXT NOT NULL UNIQUE,"
                         " created_ms INTEGER NOT NULL,"
                         " attempts INTEGER NOT NULL DEFAULT 0)")}},
        // The answers the backend refused for good, with the status it gave.
        {2,
         {QStringLiteral("CREATE TABLE outbox_rejected ("
                         " id INTEGER PRIMARY KEY,"
                         " user_id TEXT NOT NULL,"
                         " base_url TEXT NOT NULL,"
                         " path TEXT NOT NULL,"
                         " body TEXT NOT NULL,"
                         " idempotency_key TEXT NOT NULL,"
                         " created_ms INTEGER NOT NULL,"
                         " status INTEGER NOT NULL,"
                         " rejected_ms INTEGER NOT NULL)")}},
        // The last answer to each read of a page, per backend, user and
        // request (path and query), so that a page opens with what the user
        // last saw and stays readable offline. `used_ms` orders what goes
        // first when the table is over its size.
        {3,
         {QStringLiteral("CREATE TABLE last_known_content ("
                         " base_url TEXT NOT NULL,"
                         " user_id TEXT NOT NULL,"
                         " request TEXT NOT NULL,"
                         " status INTEGER NOT NULL,"
                         " content_type TEXT NOT NULL,"
                         " body BLOB NOT NULL,"
                         " stored_ms INTEGER NOT NULL,"
                         " used_ms INTEGER NOT NULL,"
                         " PRIMARY KEY (base_url, user_id, request))"),
          QStringLiteral("CREATE INDEX last_known_content_used ON last_known_content (used_ms)")}},
    };
    return steps;
}

} // namespace kinu
