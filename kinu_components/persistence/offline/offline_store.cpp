#include "persistence/offline/offline_store.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace kinu {

Q_LOGGING_CATEGORY(lcOfflineStore, "kinu.offline", QtInfoMsg)

namespace {

// Each store has a connection name of its own: Qt keeps connections by name
// for the whole process.
QString newConnectionName() {
    static QAtomicInteger<int> next = 0;
    return QStringLiteral("kinu-offline-%1").arg(next.fetchAndAddRelaxed(1));
}

// Runs one statement; false with the reason in `error` when it fails.
bool exec(QSqlDatabase &db, const QString &statement, QString *error = nullptr) {
    QSqlQuery query(db);
    if (query.exec(statement)) {
        return true;
    }
    if (error != nullptr) {
        *error = query.lastError().text();
    }
    return false;
}

// The first column of the first row of a statement's answer; an invalid
// value when it fails.
QVariant scalar(QSqlDatabase &db, const QString &statement, QString *error = nullptr) {
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next()) {
        if (error != nullptr) {
            *error = query.lastError().text();
        }
        return {};
    }
    return query.value(0);
}

} // namespace

OfflineStore::OfflineStore(QString folder, std::vector<OfflineSchemaStep> steps)
    : m_folder(folder.isEmpty() ? defaultFolder() : QDir(folder).absolutePath())
    , m_steps(std::move(steps))
    , m_connection(newConnectionName()) {}

OfflineStore::~OfflineStore() {
    if (m_opened) {
        QSqlDatabase::database(m_connection, false).close();
    }
    // After every handle of the connection is gone.
    QSqlDatabase::removeDatabase(m_connection);
}

QString OfflineStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/kinu-module/offline");
}

QString OfflineStore::filePath() const {
    return m_folder + QLatin1Char('/') + fileName();
}

QSqlDatabase OfflineStore::database() {
    open();
    return QSqlDatabase::database(m_connection, false);
}

int OfflineStore::schemaVersion() {
    QSqlDatabase db = database();
    return scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
}

bool OfflineStore::isInMemory() {
    open();
    return m_inMemory;
}

void OfflineStore::open() {
    if (m_opened) {
        return;
    }
    m_opened = true;
    QString reason;
    if (!QDir().mkpath(m_folder)) {
        reason = QStringLiteral("its folder cannot be made");
    } else if (openAt(filePath()) && migrate()) {
        return;
    } else {
        // The file is unusable as it is: it goes aside (kept for a look) and a
        // fresh one takes its place.
        moveAside(QStringLiteral("it cannot be opened or is damaged"));
        if (openAt(filePath()) && migrate()) {
            return;
        }
        reason = QStringLiteral("a fresh file cannot be made either");
    }
    qCWarning(lcOfflineStore, "The offline database %s is kept in memory for this run: %s",
              qPrintable(filePath()), qPrintable(reason));
    m_inMemory = true;
    openAt(QStringLiteral(":memory:"));
    migrate();
}

bool OfflineStore::openAt(const QString &path) {
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.close();
    db.setDatabaseName(path);
    // A busy file (another process of the same folder) is waited for briefly
    // rather than failed.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        return false;
    }
    // A file that is not a database fails on its first read; a damaged one
    // fails the quick check.
    if (scalar(db, QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) {
        db.close();
        return false;
    }
    if (path != QLatin1String(":memory:") &&
        scalar(db, QStringLiteral("PRAGMA journal_mode=WAL")).toString() != QLatin1String("wal")) {
        db.close();
        return false;
    }
    m_durability = Durability::Durable;
    return exec(db, QStringLiteral("PRAGMA synchronous=FULL"));
}

bool OfflineStore::migrate() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const int newest = m_steps.empty() ? 0 : m_steps.back().version;
    const int version = scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
    if (version > newest) {
        // Written by a later version of the module, which this one cannot read.
        db.close();
        return false;
    }
    for (const OfflineSchemaStep &step : m_steps) {
        if (step.version <= version) {
            continue;
        }
        bool done = db.transaction();
        for (const QString &statement : step.statements) {
            done = done && exec(db, statement);
        }
        done = done && exec(db, QStringLiteral("PRAGMA user_version=%1").arg(step.version));
        if (!done || !db.commit()) {
            db.rollback();
            db.close();
            return false;
        }
    }
    return true;
}

void OfflineStore::moveAside(const QString &reason) {
    QSqlDatabase::database(m_connection, false).close();
    const QString aside =
        filePath() +
        QStringLiteral(".broken-%1")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    qCWarning(lcOfflineStore, "The offline database %s is moved aside to %s and made anew: %s",
              qPrintable(filePath()), qPrintable(aside), qPrintable(reason));
    // Its journal goes with it: a WAL laid over a fresh file would damage it.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(filePath() + suffix) &&
            !QFile::rename(filePath() + suffix, aside + suffix)) {
            QFile::remove(filePath() + suffix);
        }
    }
}

void OfflineStore::setDurability(Durability durability) {
    if (durability == m_durability) {
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (exec(db, durability == Durability::Durable ? QStringLiteral("PRAGMA synchronous=FULL")
                                                   : QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        m_durability = durability;
    }
}

bool OfflineStore::transaction(Durability durability,
                               const std::function<bool(QSqlDatabase &)> &work) {
    open();
    setDurability(durability);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        return false;
    }
    bool done = false;
    try {
        done = work(db);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (done && db.commit()) {
        return true;
    }
    db.rollback();
    return false;
}

} // namespace kinu
