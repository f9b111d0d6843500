#pragma once

#include "persistence/offline/offline_schema.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <vector>

namespace kinu {

// The module's own embedded database ("offline.sqlite" in its folder): what
// must survive the process, such as the answers not yet delivered. Making one
// touches no file; the database is opened on first use, so that start-up does
// not wait for it. It runs in WAL mode and is brought to the newest schema
// version in place. A file that cannot be opened, is damaged or is of a newer
// schema is moved aside and a fresh one made, with one log line; when not even
// that can be made, the store lives in memory for the run. One store per
// folder at a time; used from the thread that made it.
class OfflineStore {
public:
    // How a transaction reaches the disk: `Durable` ones are on it once
    // `transaction` returns (synchronous=FULL), `Lazy` ones may be lost with
    // the machine's power (never damaged).
    enum class Durability { Durable, Lazy };

    explicit OfflineStore(QString folder,
                          std::vector<OfflineSchemaStep> steps = offlineSchemaSteps());
    ~OfflineStore();
    OfflineStore(const OfflineStore &) = delete;
    OfflineStore &operator=(const OfflineStore &) = delete;

    // The open connection (opened now if it is not yet).
    QSqlDatabase database();
    // Runs `work` in one transaction, committed when it returns true and
    // rolled back otherwise (or when it throws). Returns whether it committed.
    bool transaction(Durability durability, const std::function<bool(QSqlDatabase &)> &work);

    // The schema version of the open database.
    int schemaVersion();
    QString folder() const { return m_folder; }
    QString filePath() const;
    // Whether the database is in memory for this run, its file unusable.
    bool isInMemory();

    // "kinu-module/offline" under the application's data location
    // (QStandardPaths::AppDataLocation, which the system does not clear as it
    // may a cache).
    static QString defaultFolder();
    static QString fileName() { return QStringLiteral("offline.sqlite"); }

private:
    void open();
    bool openAt(const QString &path);
    bool migrate();
    void moveAside(const QString &reason);
    void setDurability(Durability durability);

    QString m_folder;
    std::vector<OfflineSchemaStep> m_steps;
    QString m_connection;
    bool m_opened = false;
    bool m_inMemory = false;
    Durability m_durability = Durability::Durable;
};

} // namespace kinu
