// The assessments list against the demo backend: categories with and without
// a heading, the completed count, the loading and error layouts, and what a
// tap on an entry counts and opens.

#include "assessment_flow_fixture.h"
#include "held_answers.h"

#include <navigation/navigator.h>

using namespace kinu;
using namespace kinu::testing;

namespace {

using Assessments = AssessmentFlow;

// Every heading on screen that shows a text, top to bottom.
QStringList headingsOnScreen(UiDriver &ui) {
    QStringList headings;
    for (QQuickItem *item : ui.findAll(QStringLiteral("assessmentsHeading"))) {
        if (!UiDriver::textOf(item).isEmpty()) {
            headings.push_back(UiDriver::textOf(item));
        }
    }
    return headings;
}

// Categories 1 and 2 hold one series each; category 3 has none and so lists
// every assessment with a thumbnail (108 to 112). "demo-user" has values for
// 104 (in series 10) and 108.
TEST_F(Assessments, ListsCategoriesWithHeadingsAndTheCompletedCount) {
    ASSERT_TRUE(open("assessments", "demo-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Lower Body Mobility"), 15s));
    settle(h());
    EXPECT_EQ(textOn(QStringLiteral("assessmentCounter")), QStringLiteral("2/7 complete"));
    EXPECT_TRUE(onScreen(QStringLiteral("Assessments")));
    EXPECT_EQ(headingsOnScreen(ui()).mid(0, 2), (QStringList{"Mobility", "Upper Body"}));

    // The completed series carries the done mark; the other series does not.
    auto doneMarkOf = [&](const QString &name) {
        QQuickItem *entry = ui().findByObjectName(QStringLiteral("assessmentEntry:") + name);
        const QList<QQuickItem *> marks = itemsBelow(entry, [&](QQuickItem *item) {
            return item->objectName() == QLatin1String("assessmentDone") && ui().isOnScreen(item);
        });
        return !marks.isEmpty();
    };
    EXPECT_TRUE(doneMarkOf(QStringLiteral("Lower Body Mobility")));
    EXPECT_FALSE(doneMarkOf(QStringLiteral("Shoulder Health")));
    h().screenshot(QStringLiteral("assessments_list"));

    ASSERT_TRUE(scrollToEntry(QStringLiteral("Desk Posture Habits")));
    EXPECT_TRUE(onScreen(QStringLiteral("Balance & Daily Habits")));
    EXPECT_TRUE(doneMarkOf(QStringLiteral("Single Leg Balance")) ||
                !onScreen(QStringLiteral("assessmentEntry:Single Leg Balance")));
    h().screenshot(QStringLiteral("assessments_list_end"));
}

// With no category at all, every assessment (thumbnail or not) is listed
// under the catch-all category, which has no heading.
TEST_F(Assessments, CatchAllCategoryShowsItsEntriesWithoutAHeading) {
    QTemporaryDir data;
    ASSERT_TRUE(writeFixtures(data, QStringLiteral("assessments_dimensions.json"),
                              R"({"assessment_series": [], "assessment_categories": []})"));
    start({.apiKey = kDemoKey, .dataDir = data.path().toStdString()});

    ASSERT_TRUE(open("assessments", "someone-new"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Ankle Dorsiflexion"), 15s));
    EXPECT_EQ(textOn(QStringLiteral("assessmentCounter")), QStringLiteral("0/12 complete"));
    settle(h());
    EXPECT_EQ(headingsOnScreen(ui()), QStringList());
    EXPECT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Hip Internal Rotation")));
    ASSERT_TRUE(scrollToEntry(QStringLiteral("Desk Posture Habits")));
    EXPECT_EQ(headingsOnScreen(ui()), QStringList());
}

// While the list loads the placeholder replaces the whole page (no count);
// a failed load shows the common error screen, never the failure.
TEST_F(Assessments, LoadingAndErrorLayoutsReplaceThePage) {
    // The assessments and their categories are held until the placeholder
    // has been seen.
    HeldAnswers held(*backend, "/api/v1/assessments");
    ASSERT_TRUE(open("assessments", "demo-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentsLoading"), 5s));
    settle(h());
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCounter")));
    h().screenshot(QStringLiteral("assessments_loading"));
    held.release();
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCounter"), 15s));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentsLoading")));

    backend->setFault("/api/v1/assessments_dimensions", {.status = 500});
    ASSERT_TRUE(open("movement-health-dashboard", "demo-user"));
    ASSERT_TRUE(open("assessments", "demo-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCounter")));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentsLoading")));
}

// A tap counts one started assessment before the page opens, for a single
// assessment and for a series alike, and opens the entry's route.
TEST_F(Assessments, TapCountsOneStartedAssessmentThenOpensTheEntry) {
    struct Case {
        QString entry;
        QString route;
        QString argument;
        qint64 id;
    };
    const Case cases[] = {
        {"Single Leg Balance", "assessment", "assessmentId", 108},
        {"Lower Body Mobility", "assessment-series", "seriesId", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        ASSERT_TRUE(open("movement-health-dashboard", "demo-user"));
        ASSERT_TRUE(open("assessments", "demo-user"));
        ASSERT_EQ(usage().assessmentsStarted, 0);

        int startedWhenPushed = -1;
        Route pushed;
        QMetaObject::Connection connection = QObject::connect(
            h().module().navigator(), &Navigator::pushRequested, [&](const Route &route) {
                startedWhenPushed = usage().assessmentsStarted;
                pushed = route;
            });
        ASSERT_TRUE(tapEntry(c.entry));
        ASSERT_TRUE(h().waitForRoute(c.route));
        QObject::disconnect(connection);

        EXPECT_EQ(startedWhenPushed, 1);
        EXPECT_EQ(pushed.pageProperties().value(c.argument).toString().toLongLong(), c.id);
        EXPECT_EQ(h().depth(), 2);
        EXPECT_EQ(usage().assessmentsStarted, 1);
        EXPECT_EQ(usage().assessmentsSubmitted, 0);
    }
}

} // namespace
