// Each list page seen once online opens, with the backend gone and the module
// opened again, from what was stored, with the offline notice at the top; the
// notice's try-again with the backend back ends it. A fresh answer that
// differs updates the stored list in place, where it was scrolled to. A page
// whose content the host erased shows the error screen as before.

#include "assessment_flow_fixture.h"
#include "held_answers.h"

#include <await_task.h>
#include <event_loop.h>
#include <persistence/offline/last_known_content_provider.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <QtQuick/QQuickItem>

#include <string>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

class LastKnownContentFlow : public AssessmentFlow {
protected:
    // The host opens `startingPage`; a tap on `tile` (when given) opens the
    // page of `route` from there.
    bool openPage(const std::string &startingPage, const QString &tile, const QString &route) {
        if (!h().configure(hostMessage(startingPage)) ||
            !h().waitForRoute(QString::fromStdString(startingPage))) {
            return false;
        }
        if (!tile.isEmpty()) {
            settle(h());
            if (!ui().tap(tile) || !h().waitForRoute(route)) {
                return false;
            }
        }
        return true;
    }

    QQuickItem *notice() {
        QQuickItem *item = ui().findByObjectName(QStringLiteral("offlineNotice"));
        return item != nullptr && item->isVisible() ? item : nullptr;
    }
};

struct ListPage {
    const char *startingPage;
    const char *tile;
    const char *route;
    const char *content;
};

const ListPage kListPages[] = {
    {"assessments", "", "assessments", "assessmentEntry:Lower Body Mobility"},
    {"prescriptions", "", "prescriptions", "prescriptionTile:0"},
    {"minis", "", "minis", "workoutsGrid"},
    {"movement-health-dashboard", "dashboardTile:health-score", "health-score",
     "healthScoreContent"},
};

TEST_F(LastKnownContentFlow,
       AListSeenOnceOpensOfflineFromTheStoreWithTheNoticeUntilTheBackendIsBack) {
    for (const ListPage &page : kListPages) {
        SCOPED_TRACE(page.route);
        const QString content = QString::fromLatin1(page.content);
        reopen();
        ASSERT_TRUE(openPage(page.startingPage, page.tile, page.route));
        ASSERT_TRUE(ui().waitForItem(content, 15s));
        EXPECT_EQ(notice(), nullptr);

        const int port = backend->port();
        backend->stop();
        reopen();
        ASSERT_TRUE(openPage(page.startingPage, page.tile, page.route));
        ASSERT_TRUE(ui().waitForItem(content, 15s));
        ASSERT_TRUE(ui().waitFor([&] { return notice() != nullptr; }, 15s));
        const QString text =
            UiDriver::textOf(ui().findByObjectName(QStringLiteral("offlineNoticeText")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Offline. Showing what you saw on ")) &&
                    text.endsWith(QLatin1Char('.')))
            << text.toStdString();
        settle(h());
        h().screenshot(QStringLiteral("offline_notice_") + QString::fromLatin1(page.route));

        // Still offline: trying again keeps the stored page and the notice.
        ASSERT_TRUE(ui().tap(QStringLiteral("offlineTryAgain")));
        const std::shared_ptr<LastKnownContent> stored =
            h().container().read(lastKnownContentProvider);
        ASSERT_TRUE(ui().waitFor([&] { return !stored->isRefreshing(); }, 15s));
        EXPECT_NE(notice(), nullptr);
        EXPECT_NE(ui().find(content), nullptr);

        backend->start(port);
        ASSERT_TRUE(ui().tap(QStringLiteral("offlineTryAgain")));
        EXPECT_TRUE(ui().waitFor([&] { return notice() == nullptr; }, 15s));
        EXPECT_NE(ui().find(content), nullptr);
    }
}

TEST_F(LastKnownContentFlow, AFreshAnswerUpdatesTheStoredListInPlaceWhereItWasScrolledTo) {
    ASSERT_TRUE(openPage("assessments", {}, QStringLiteral("assessments")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Lower Body Mobility"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("assessmentCounter")), QStringLiteral("2/7 complete"));

    // Meanwhile the user answered "Desk Posture Habits" elsewhere.
    httplib::Client client(backend->baseUrl());
    const auto posted = client.Post(
        "/api/v1/assessment_values", {{"Authorization", "Apikey " + kDemoKey}},
        R"([{"user_id":"demo-user","assessment_values":{"112":"4"}}])", "application/json");
    ASSERT_TRUE(posted && posted->status == 200);

    // The fresh user values are held until the stored list has been scrolled.
    HeldAnswers held(*backend, "/api/v1/assessment_values");
    reopen();
    ASSERT_TRUE(openPage("assessments", {}, QStringLiteral("assessments")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Lower Body Mobility"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("assessmentCounter")), QStringLiteral("2/7 complete"));
    ASSERT_TRUE(scrollToEntry(QStringLiteral("Desk Posture Habits")));
    // The done mark on the entry, as the list draws it.
    auto deskPostureDone = [&] {
        QQuickItem *entry =
            ui().findByObjectName(QStringLiteral("assessmentEntry:Desk Posture Habits"));
        return entry != nullptr &&
               !itemsBelow(entry, [&](QQuickItem *item) {
                    return item->objectName() == QLatin1String("assessmentDone") &&
                           ui().isOnScreen(item);
                }).isEmpty();
    };
    EXPECT_FALSE(deskPostureDone());
    QQuickItem *list = ui().findByObjectName(QStringLiteral("assessmentsList"));
    ASSERT_NE(list, nullptr);
    const qreal scrolled = list->property("contentY").toReal();
    ASSERT_GT(scrolled, 0);

    held.release();
    ASSERT_TRUE(ui().waitFor([&] { return deskPostureDone(); }, 15s));
    settle(h());
    list = ui().findByObjectName(QStringLiteral("assessmentsList"));
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->property("contentY").toReal(), scrolled, 1.0);
    EXPECT_EQ(notice(), nullptr);
}

// What the host erased with "clearUserData" is as if never seen: with the
// backend gone, the page shows the error screen and no notice.
TEST_F(LastKnownContentFlow, AListErasedByTheHostShowsTheErrorScreenOffline) {
    ASSERT_TRUE(openPage("assessments", {}, QStringLiteral("assessments")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Lower Body Mobility"), 15s));

    boost::json::object noUser;
    noUser["discardPending"] = true;
    EXPECT_THROW(await(h().host().callModule(QStringLiteral("clearUserData"), noUser)),
                 PlatformException);
    boost::json::object erasure;
    erasure["userId"] = "demo-user";
    EXPECT_TRUE(await(h().host().callModule(QStringLiteral("clearUserData"), erasure)).is_null());

    backend->stop();
    reopen();
    ASSERT_TRUE(openPage("assessments", {}, QStringLiteral("assessments")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    EXPECT_EQ(notice(), nullptr);
}

} // namespace
