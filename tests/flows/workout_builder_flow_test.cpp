// The session builder, its workout fetch and the session overview against
// the demo backend, on a fake clock, in the real window: the four questions
// answered by tapping, "BUILD SESSION", the loading page replaced by the
// overview, the exercise preview, "Get Started" counted at every press, and
// the fetch's failure; with screenshots of each screen.

#include "by_pointer.h"
#include "component_mount.h"
#include "demo_backend_flow.h"
#include "held_answers.h"

#include <demo_backend/demo_backend.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

const char *kGenerate = "/api/v1/workout_templates/generate_workout_from_attributes";

class WorkoutBuilder : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    bool openBuilder() {
        return h().configure(hostMessage("workout")) && h().waitForRoute("workout") &&
               h().ui().waitForItem(QStringLiteral("question-0"), 15s);
    }

    // The header of the question tile `id`, which opens and closes it.
    QQuickItem *header(int id) {
        const QList<QQuickItem *> found = itemsBelow(
            h().ui().findByObjectName(QStringLiteral("question-%1").arg(id)), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("expandedTileHeader");
            });
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    // Opens the question tile `id` and waits until the tiles have stopped
    // opening and closing (their 200 ms animation), so that a choice is
    // tapped where it comes to rest.
    bool openQuestion(int id) {
        QQuickItem *item = header(id);
        if (item == nullptr || !h().ui().tap(item) ||
            !h().ui().waitForItem(QStringLiteral("choice-%1-").arg(id) + firstChoice(id))) {
            return false;
        }
        QList<qreal> before;
        return h().ui().waitFor([&] {
            QList<qreal> heights;
            for (QQuickItem *body : itemsBelow(h().currentPage(), [](QQuickItem *i) {
                     return i->objectName() == QLatin1String("expandedTileBody");
                 })) {
                heights.push_back(body->height());
            }
            h().ui().waitForFrame();
            const bool still = heights == before;
            before = heights;
            return still && std::count_if(heights.begin(), heights.end(),
                                          [](qreal height) { return height > 0; }) == 1;
        });
    }
    static QString firstChoice(int id) {
        return id == 1 ? QStringLiteral("1") : QStringLiteral("0");
    }
    // Taps a choice and waits until it shows as chosen. Each answer rebuilds
    // the question's choices, so the next tap waits for the new ones (a tap
    // in between would find a choice the row has not laid out yet).
    bool choose(int question, int choice) {
        const QString name = QStringLiteral("choice-%1-%2").arg(question).arg(choice);
        return h().ui().tap(name) && h().ui().waitFor([&] {
            QQuickItem *item = h().ui().findByObjectName(name);
            return item != nullptr && item->property("selected").toBool();
        });
    }
    bool questionEnabled(int id) {
        QQuickItem *tile = h().ui().findByObjectName(QStringLiteral("question-%1").arg(id));
        return tile != nullptr && tile->isEnabled();
    }
    QString summary(int id) {
        const QList<QQuickItem *> found = itemsBelow(
            h().ui().findByObjectName(QStringLiteral("question-%1").arg(id)), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("answersSelected");
            });
        return found.isEmpty() ? QString() : UiDriver::textOf(found.constFirst());
    }
    bool buildEnabled() {
        QQuickItem *button = h().ui().findByObjectName(QStringLiteral("buildSession"));
        return button != nullptr && button->isEnabled();
    }

    // 15 minutes, band and mat, full body, recovery.
    bool answerAll() {
        return openQuestion(0) && choose(0, 1) && openQuestion(1) && choose(1, 3) && choose(1, 4) &&
               openQuestion(2) && choose(2, 0) && openQuestion(3) && choose(3, 2);
    }

    std::vector<demo::RecordedRequest> requestsTo(const std::string &path) {
        std::vector<demo::RecordedRequest> found;
        for (const auto &request : backend->requests()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }

    std::string receiveResult() {
        const auto calls = h().host().hostCalls();
        return calls.isEmpty() ? std::string()
                               : std::string(calls.constLast().arguments.as_string());
    }
};

using WorkoutBuilderByPointer = ByPointer<WorkoutBuilder>;
KINU_WITH_EACH_POINTER(WorkoutBuilderByPointer);

TEST_P(WorkoutBuilderByPointer, BuildsASessionAndShowsItsOverview) {
    ASSERT_TRUE(openBuilder());
    EXPECT_TRUE(questionEnabled(0));
    EXPECT_FALSE(questionEnabled(1));
    EXPECT_FALSE(buildEnabled());
    settle(h());
    h().screenshot(QStringLiteral("workout_builder_closed"));

    // A disabled question does not open.
    ASSERT_NE(header(1), nullptr);
    h().ui().tap(header(1));
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("choice-1-1")), nullptr);

    ASSERT_TRUE(openQuestion(0));
    ASSERT_TRUE(choose(0, 1));
    EXPECT_EQ(summary(0), QStringLiteral("15 min"));
    ASSERT_TRUE(openQuestion(1));
    // Opening the equipment closed the time.
    ASSERT_TRUE(h().ui().waitForGone(QStringLiteral("choice-0-1")));
    ASSERT_TRUE(choose(1, 3));
    ASSERT_TRUE(choose(1, 4));
    EXPECT_EQ(summary(1), QStringLiteral("Resistance Band\nYoga Mat"));
    settle(h());
    h().screenshot(QStringLiteral("workout_builder_equipment_open"));
    ASSERT_TRUE(openQuestion(2));
    ASSERT_TRUE(choose(2, 0));
    // Four selected choices allow a session, even without a focus.
    EXPECT_TRUE(h().ui().waitFor([&] { return buildEnabled(); }));
    ASSERT_TRUE(openQuestion(3));
    ASSERT_TRUE(choose(3, 2));
    ASSERT_TRUE(h().ui().waitFor([&] { return buildEnabled(); }));
    settle(h());
    h().screenshot(QStringLiteral("workout_builder_answered"));

    backend->reset();
    ASSERT_TRUE(h().ui().tap(QStringLiteral("buildSession")));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-loading"));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("building your session")));
    settle(h());
    h().screenshot(QStringLiteral("workout_loading"));
    // Nothing is asked before the two seconds have passed on the clock.
    clock->advance(1900ms);
    nextTurn();
    EXPECT_TRUE(requestsTo(kGenerate).empty());

    clock->advance(100ms);
    ASSERT_TRUE(h().waitForRoute("wrenly-session-overview"));
    // The overview took the loading page's place.
    EXPECT_EQ(h().depth(), 2);
    const auto generate = requestsTo(kGenerate);
    ASSERT_EQ(generate.size(), 1u);
    EXPECT_EQ(generate[0].query,
              "duration=15&area_of_body=Full%20Body&modality=Recovery&user_id="
              "demo-user&available_equipment%5B3%5D=3&available_equipment%5B4%5D=4");

    // One block of three played twice: three exercises.
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("3 exercises"), 10s));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("15 minutes")));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Resistance Band")));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Your Recovery Session")));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Recovery Flow")));
    EXPECT_EQ(itemsBelow(h().currentPage(),
                         [](QQuickItem *item) {
                             return item->objectName().startsWith(
                                 QLatin1String("sessionOverviewExercise:"));
                         })
                  .size(),
              3);
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("cachedImageRounded"), 10s));
    settle(h());
    h().screenshot(QStringLiteral("workout_overview"));

    // The info button opens the exercise's preview; closing it leaves the overview.
    QList<QQuickItem *> info =
        itemsBelow(h().ui().findByObjectName(QStringLiteral("sessionOverviewExercise:0:1")),
                   [](QQuickItem *item) {
                       return item->objectName() == QLatin1String("listItemExerciseInfo");
                   });
    ASSERT_EQ(info.size(), 1);
    ASSERT_TRUE(h().ui().tap(info.constFirst()));
    ASSERT_TRUE(h().ui().waitFor([&] {
        QQuickItem *name = h().ui().findByObjectName(QStringLiteral("exercisePreviewName"));
        return name != nullptr && UiDriver::textOf(name) == QStringLiteral("Band Pull-Apart");
    }));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("cachedVideoPlayerWidgetVideo"), 10s));
    // Time for the first frames to be drawn, for the picture only.
    waitUntil([] { return false; }, 800ms);
    settle(h());
    h().screenshot(QStringLiteral("workout_overview_preview"));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("dialogCloseButton")));
    ASSERT_TRUE(h().ui().waitForGone(QStringLiteral("exercisePreviewName")));
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("wrenly-session-overview"));

    // Each press of "Get Started" counts: it opens the session, whose back
    // button on the first phase screen, once leaving is confirmed, returns to
    // the overview.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(h().ui().tap(QStringLiteral("getStarted"))) << press;
        ASSERT_TRUE(h().waitForRoute("workout-session-screen")) << press;
        ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionBack"))) << press;
        ASSERT_TRUE(h().ui().tap(QStringLiteral("Leave Anyway"))) << press;
        ASSERT_TRUE(h().waitForRoute("wrenly-session-overview")) << press;
    }

    // Back on the builder the form is fresh, then the back button leaves.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Back")));
    ASSERT_TRUE(h().waitForRoute("workout"));
    ASSERT_TRUE(h().ui().waitFor([&] { return summary(0).isEmpty() && !buildEnabled(); }));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Back")));
    ASSERT_TRUE(waitUntil([&] { return h().platform().dismissed == 1; }));
    EXPECT_EQ(
        receiveResult(),
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":2,"workoutsCompleted":0})");
}

TEST_F(WorkoutBuilder, AFailedFetchSaysSoAndGoesBack) {
    backend->setFault(kGenerate, {.status = 500});
    ASSERT_TRUE(openBuilder());
    ASSERT_TRUE(answerAll());
    ASSERT_TRUE(h().ui().waitFor([&] { return buildEnabled(); }));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("buildSession")));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-loading"));
    clock->advance(2s);
    ASSERT_TRUE(
        h().ui().waitForItem(QStringLiteral("Workout not found with attributes selected"), 10s));
    EXPECT_EQ(h().ui().findByText(QStringLiteral("building your session")), nullptr);
    settle(h());
    h().screenshot(QStringLiteral("workout_loading_failed"));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("GO BACK")));
    ASSERT_TRUE(h().waitForRoute("workout"));
    EXPECT_EQ(h().depth(), 1);
}

TEST_F(WorkoutBuilder, AFailedQuestionLoadShowsTheErrorScreen) {
    backend->setFault("/api/v1/exercises/equipment", {.status = 500});
    ASSERT_TRUE(h().configure(hostMessage("workout")));
    ASSERT_TRUE(h().waitForRoute("workout"));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
}

TEST_F(WorkoutBuilder, ThePlaceholderShowsWhileTheQuestionsLoad) {
    HeldAnswers held(*backend, "/api/v1/workout_templates/attributes");
    ASSERT_TRUE(h().configure(hostMessage("workout")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("sessionBuilderLoading")));
    settle(h());
    h().screenshot(QStringLiteral("workout_builder_loading"));
    held.release();
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("question-0"), 15s));
}

} // namespace

namespace {

// The summary row the session's end uses, drawn alone.
TEST_F(WorkoutBuilder, TheSummaryRowDrawsItsParts) {
    ASSERT_TRUE(openBuilder());
    QQuickItem *screen = mount(h(), R"(
import QtQuick
import Kinu.Components
Rectangle {
    color: "#FEF4F0"
    Column {
        y: 120
        x: 16
        width: 358
        CardListTile { width: parent.width; icon: "assets/clock_icon.svg"; title: "Time"; value: "15 minutes" }
        CardListTile { width: parent.width; icon: "assets/stat_icon.svg"; title: "Exercises completed"; value: "6" }
    }
}
)");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Exercises completed")));
    EXPECT_EQ(
        itemsBelow(screen, [](QQuickItem *item) { return isQmlType(item, "IconStatus"); }).size(),
        2);
    settle(h());
    h().screenshot(QStringLiteral("workout_card_list_tile"));
}

} // namespace
