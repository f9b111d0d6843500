// The offline database as the module starts: a damaged file is moved aside
// with one log line and the module works as usual; a file of the previous
// schema version is brought up to date and the answer it holds is sent once
// the module has opened.

#include "assessment_flow_fixture.h"

#include <message_log.h>
#include <persistence/offline/offline_store.h>
#include <persistence/offline/outbox_table.h>

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

namespace kinu::testing {
namespace {

// Runs on a fake clock, so the tests decide when a wait before sending is over.
class OfflineStart : public AssessmentFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    QString databasePath() const { return offlineDir.filePath(OfflineStore::fileName()); }
};

TEST_F(OfflineStart, ADamagedDatabaseIsMovedAsideWithOneLogLineAndTheModuleWorks) {
    {
        // The block closes the file, and so writes it out, before the module opens the same path.
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(16384, '\x7f'));
    }
    // Made before the module opens, so that a line logged during the opening is counted.
    MessageLog log;
    ASSERT_TRUE(open("assessments", "start-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentsList"), 15s));
    ASSERT_TRUE(tapEntry(QStringLiteral("Desk Posture Habits")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment")));
    EXPECT_EQ(MessageLog::ofCategory(QStringLiteral("kinu.offline")).size(), 1)
        << MessageLog::ofCategory(QStringLiteral("kinu.offline")).join('\n').toStdString();
    EXPECT_EQ(QDir(offlineDir.path()).entryList({QStringLiteral("*.broken-*")}).size(), 1);
    // Opening the folder a second time reads the file that took the damaged one's place; it must
    // carry the newest schema version.
    OfflineStore reopened(offlineDir.path());
    EXPECT_EQ(reopened.schemaVersion(), offlineSchemaSteps().back().version);
}

TEST_F(OfflineStart, AnAnswerInADatabaseOfThePreviousVersionIsSentOnceTheModuleOpens) {
    // Without its last step the list describes the schema one version back. At least two steps are
    // needed, since the last remaining one is read below.
    std::vector<OfflineSchemaStep> previous = offlineSchemaSteps();
    previous.pop_back();
    {
        // The old store lives only in this block, so it is gone before the module opens the same
        // database.
        OfflineStore old(offlineDir.path(), previous);
        ASSERT_TRUE(
            OutboxTable(old)
                .add({.userId = QStringLiteral("earlier-user"),
                      .baseUrl = QString::fromStdString(backend->baseUrl()),
                      .path = QStringLiteral("/api/v1/assessment_values"),
                      .body = QStringLiteral(
                          R"([{"user_id":"earlier-user","assessment_values":{"111":"2"}}])"),
                      .idempotencyKey = QStringLiteral("earlier-key"),
                      .createdMs = 1})
                .has_value());
        ASSERT_EQ(old.schemaVersion(), previous.back().version);
    }
    // Another user opens the module, which shows below that the stored answer is sent under the
    // user it was saved for.
    ASSERT_TRUE(open("movement-health-dashboard", "now-user"));
    EXPECT_TRUE(posted().empty()) << "the first frame does not wait for the database";
    // The answer goes out only after the clock moves, hence the check for no posts before this
    // line.
    clock->advance(1s, 100ms);
    ASSERT_TRUE(ui().waitFor([&] { return usage().assessmentsSubmitted == 1; }, 15s));
    const std::vector<boost::json::value> bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at(0).at("user_id"), "earlier-user");
    EXPECT_EQ(OfflineStore(offlineDir.path()).schemaVersion(), offlineSchemaSteps().back().version);
}

} // namespace
} // namespace kinu::testing
