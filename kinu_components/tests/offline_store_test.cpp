// The module's offline database: a fresh file, a file of the previous schema
// version brought up to date in place, and files it cannot use (not a
// database, damaged, of a newer version, an unusable folder) moved aside and
// made anew with one log line.

#include "persistence/offline/offline_store.h"

#include "message_log.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <functional>
#include <vector>

using kinu::OfflineSchemaStep;
using kinu::OfflineStore;
using kinu::testing::MessageLog;

namespace {

// The tests prepare a folder, open an OfflineStore on it and judge the result by its schema
// version, the files moved aside and the warnings logged. The last schema step carries the newest
// version, so a store given a shortened or lengthened list of steps stands for an older or a newer
// module. A store opens its file on first use, so a test has to ask it something before it looks
// at the folder or the log. MessageLog is made after the preparation, to keep that out of the
// count.
int newestVersion() {
    return kinu::offlineSchemaSteps().back().version;
}

QStringList tablesOf(OfflineStore &store) {
    return store.database().tables();
}

// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the test
// calling it. The file is closed on return, so a store opened afterwards finds all the bytes.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives file names without the folder, and an empty list when nothing was moved aside.
QStringList asideIn(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.broken-*")}, QDir::Files);
}

class OfflineStoreTest : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
};

TEST_F(OfflineStoreTest, AFreshFileHasTheNewestSchemaInWalModeAndOpensOnFirstUse) {
    OfflineStore store(m_folder.path());
    // Asking for the path does not open the database; the schemaVersion() call below is the first
    // use that creates the file.
    EXPECT_FALSE(QFile::exists(store.filePath())) << "made before its first use";
    EXPECT_EQ(store.schemaVersion(), newestVersion());
    EXPECT_FALSE(store.isInMemory());
    EXPECT_TRUE(tablesOf(store).contains(QStringLiteral("outbox")));
    QSqlQuery mode(store.database());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
}

// A database made by the previous version of the module, holding an entry:
// opened by this one, it gains the new steps and keeps what it held.
TEST_F(OfflineStoreTest, ADatabaseOfThePreviousVersionIsMigratedInPlaceAndKeepsItsRows) {
    // A copy, so taking off the last step leaves the module's own list as it is.
    std::vector<OfflineSchemaStep> previous = kinu::offlineSchemaSteps();
    previous.pop_back();
    // There must be at least two steps in the module's list, as back() is called on what remains.
    ASSERT_FALSE(previous.empty());
    {
        // The inner scope closes the old store before the new one opens the same file.
        OfflineStore old(m_folder.path(), previous);
        ASSERT_EQ(old.schemaVersion(), previous.back().version);
        ASSERT_TRUE(old.transaction(OfflineStore::Durability::Durable, [](QSqlDatabase &db) {
            return QSqlQuery(db).exec(QStringLiteral(
                "INSERT INTO outbox (user_id, base_url, path, body, idempotency_key, created_ms)"
                " VALUES ('u', 'http://b', '/p', '{}', 'k', 1)"));
        }));
    }
    MessageLog log;
    OfflineStore store(m_folder.path());
    EXPECT_EQ(store.schemaVersion(), newestVersion());
    // A database made anew would also have the newest version. That nothing was moved aside, and
    // that the row is still there, shows this one was migrated.
    EXPECT_TRUE(asideIn(m_folder.path()).isEmpty());
    EXPECT_TRUE(MessageLog::ofType(QtWarningMsg).isEmpty())
        << MessageLog::ofType(QtWarningMsg).join('\n').toStdString();
    QSqlQuery rows(store.database());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT idempotency_key FROM outbox")) && rows.next());
    EXPECT_EQ(rows.value(0).toString(), QStringLiteral("k"));
}

// What a file that cannot serve holds, and whether it is a database at all.
struct UnusableFile {
    const char *name;
    // Gets the full path of the database file and must have closed it again on return.
    std::function<void(const QString &path)> make;
};

TEST_F(OfflineStoreTest, AnUnusableFileIsMovedAsideAndMadeAnewWithOneLogLine) {
    const std::vector<UnusableFile> files{
        {"not a database",
         [](const QString &path) {
             // The content lacks the header text an SQLite file begins with.
             writeFile(path, QByteArray(8192, 'x'));
         }},
        {"damaged pages",
         [](const QString &path) {
             {
                 // The store takes a folder and adds the file name itself, so the path is cut back
                 // to its folder.
                 OfflineStore store(QFileInfo(path).path());
                 store.transaction(OfflineStore::Durability::Durable, [](QSqlDatabase &db) {
                     QSqlQuery query(db);
                     // 200 bodies of 400 characters are 80,000 bytes, which takes the file well
                     // past the first 4096 bytes that are kept below.
                     for (int i = 0; i < 200; ++i) {
                         query.exec(QStringLiteral("INSERT INTO outbox (user_id, base_url, path,"
                                                   " body, idempotency_key, created_ms) VALUES"
                                                   " ('u', 'b', 'p', '%1', 'k%2', 1)")
                                        .arg(QString(400, QLatin1Char('y')))
                                        .arg(i));
                     }
                     return true;
                 });
             }
             // Every page after the header overwritten: the file claims to
             // be a database but its tables are gone.
             QFile file(path);
             // ReadWrite keeps the content, where WriteOnly alone would empty the file and leave
             // no header to find.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4096);
             file.write(QByteArray(static_cast<int>(file.size()) - 4096, '\x5a'));
         }},
        {"a newer schema",
         [](const QString &path) {
             std::vector<OfflineSchemaStep> newer = kinu::offlineSchemaSteps();
             // One version above the newest, with a statement of its own, as a later module might
             // add.
             newer.push_back({newestVersion() + 1, {QStringLiteral("CREATE TABLE later (x)")}});
             OfflineStore store(QFileInfo(path).path(), newer);
             // This call also opens the store; without it no file would be written.
             ASSERT_EQ(store.schemaVersion(), newestVersion() + 1);
         }},
    };
    for (const UnusableFile &file : files) {
        SCOPED_TRACE(file.name);
        // A folder for each case, so the count of files moved aside starts at zero.
        QTemporaryDir folder;
        file.make(folder.filePath(OfflineStore::fileName()));
        MessageLog log;
        OfflineStore store(folder.path());
        EXPECT_EQ(store.schemaVersion(), newestVersion());
        EXPECT_FALSE(store.isInMemory());
        EXPECT_TRUE(tablesOf(store).contains(QStringLiteral("outbox")));
        EXPECT_EQ(asideIn(folder.path()).size(), 1)
            << asideIn(folder.path()).join(' ').toStdString();
        EXPECT_EQ(MessageLog::ofType(QtWarningMsg).size(), 1)
            << MessageLog::ofType(QtWarningMsg).join('\n').toStdString();
    }
}

TEST_F(OfflineStoreTest, AFolderThatCannotBeMadeKeepsTheDatabaseInMemoryForTheRun) {
    const QString blocked = m_folder.filePath(QStringLiteral("file"));
    writeFile(blocked, "a file where the folder would be");
    MessageLog log;
    // No folder can be made beneath a path that is a regular file.
    OfflineStore store(blocked + QStringLiteral("/offline"));
    EXPECT_TRUE(store.isInMemory());
    EXPECT_EQ(store.schemaVersion(), newestVersion());
    // The query succeeds only if the database in memory was given the schema as well.
    EXPECT_TRUE(store.transaction(OfflineStore::Durability::Durable, [](QSqlDatabase &db) {
        return QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM outbox"));
    }));
    // Several uses of the store still log a single warning.
    EXPECT_EQ(MessageLog::ofType(QtWarningMsg).size(), 1);
}

} // namespace
