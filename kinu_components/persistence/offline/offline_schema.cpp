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
    };
    return steps;
}

} // namespace kinu
