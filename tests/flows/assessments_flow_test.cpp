// The assessments list against the demo backend: categories with and without
// a heading, the completed count, the loading and error layouts, and what a
// tap on an entry counts and opens.

#include "assessment_flow_fixture.h"
#include "by_pointer.h"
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

    // A failure with nothing stored, as on a first visit.
    backend->setFault("/api/v1/assessments_dimensions", {.status = 500});
    ASSERT_TRUE(h().clearUserData("demo-user"));
    ASSERT_TRUE(open("movement-health-dashboard", "demo-user"));
    ASSERT_TRUE(open("assessments", "demo-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentCounter")));
    EXPECT_FALSE(onScreen(QStringLiteral("assessmentsLoading")));
}

using AssessmentsByPointer = ByPointer<Assessments>;
KINU_WITH_EACH_POINTER(AssessmentsByPointer);

// A tap counts one started assessment before the page opens, for a single
// assessment and for a series alike, and opens the entry's route.
TEST_P(AssessmentsByPointer, TapCountsOneStartedAssessmentThenOpensTheEntry) {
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

// A finger's tap on a list that is still moving after a flick stops it where
// it is and presses no entry, as on a phone; the next tap on the resting list
// opens the entry under it.
TEST_F(Assessments, ATapOnAMovingListStopsItAndOpensNothing) {
    ui().setPointer(UiDriver::Pointer::Touch);
    ASSERT_TRUE(open("assessments", "demo-user"));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentEntry:Lower Body Mobility"), 15s));
    settle(h());
    QQuickItem *list = ui().findByObjectName(QStringLiteral("assessmentsList"));
    ASSERT_NE(list, nullptr);
    int pushes = 0;
    QObject::connect(h().module().navigator(), &Navigator::pushRequested, list, [&] { ++pushes; });
    const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));

    // The entry under the list's middle, once the list rests.
    auto entryAtMiddle = [&]() -> QQuickItem * {
        const QList<QQuickItem *> found = itemsBelow(list, [&](QQuickItem *item) {
            return item->objectName().startsWith(QLatin1String("assessmentEntry:")) &&
                   ui().isOnScreen(item) &&
                   item->mapRectToScene(item->boundingRect()).contains(middle);
        });
        return found.isEmpty() ? nullptr : found.constFirst();
    };
    // The press stops the list where it is, so the entry under the middle
    // once it rests is the one the finger came down on; a tap between two
    // entries shows nothing and is made again. The flicks are short, so that
    // the list stops inside its ends (beyond one, it goes back to it).
    QQuickItem *entry = nullptr;
    for (int attempt = 0; attempt < 4 && entry == nullptr; ++attempt) {
        ui().fling(list, QPointF(0, attempt % 2 == 0 ? -80 : 80));
        // A finger comes down again a few frames after it left, at the earliest.
        for (int frame = 0; frame < 3; ++frame) {
            ui().waitForFrame();
        }
        ASSERT_TRUE(list->property("moving").toBool());
        ui().tapAt(middle);
        ASSERT_TRUE(ui().waitFor([&] { return !list->property("moving").toBool(); }, 1s));
        // What the finger is on stays where it is on screen.
        entry = entryAtMiddle();
        const qreal stoppedAt = entry != nullptr ? entry->mapToScene(QPointF(0, 0)).y() : 0;
        for (int frame = 0; frame < 10; ++frame) {
            ui().waitForFrame();
        }
        EXPECT_EQ(entryAtMiddle(), entry);
        if (entry != nullptr) {
            EXPECT_EQ(entry->mapToScene(QPointF(0, 0)).y(), stoppedAt);
        }
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(usage().assessmentsStarted, 0);
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("assessments"));

    ASSERT_TRUE(ui().tap(entry));
    EXPECT_TRUE(ui().waitFor([&] { return pushes == 1; }, 5s));
}

} // namespace
