// The module used with the keyboard alone against the demo backend: an
// assessment, a prescription and a workout session gone through with Tab,
// Enter, Space and Escape; and Escape and the platform's back key on each kind
// of page and dialog, doing what its back control does.

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>
#include <persistence/usage_data_manager.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <functional>
#include <string>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

class Keyboard : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // Opens `startingPage` as the host would; keys reach an active window
    // only, and on the test display nothing else makes it active.
    ::testing::AssertionResult open(const std::string &startingPage,
                                    const std::string &userId = "demo-user",
                                    const std::string &extra = {}, const QString &firstRoute = {}) {
        if (!h().configure(hostMessage(startingPage, userId, extra))) {
            return ::testing::AssertionFailure() << "not configured";
        }
        if (!h().waitForRoute(firstRoute.isEmpty() ? QString::fromStdString(startingPage)
                                                   : firstRoute)) {
            return ::testing::AssertionFailure() << "showing " << route();
        }
        h().window()->requestActivate();
        if (!QTest::qWaitForWindowActive(h().window())) {
            return ::testing::AssertionFailure() << "the window is not active";
        }
        return ::testing::AssertionSuccess();
    }

    std::string route() const { return harness->currentRouteName().toStdString(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(h().window(), key, modifiers);
        nextTurn();
    }

    // Whether the keyboard's focus is on the control `target`, inside it, or
    // on the control that shows the text `target`.
    bool focusIsOn(const QQuickItem *target) const {
        const QQuickItem *focused = harness->window()->activeFocusItem();
        if (focused == nullptr || target == nullptr) {
            return false;
        }
        return focused == target || target->isAncestorOf(focused) ||
               (target->inherits("QQuickText") && focused->isAncestorOf(target));
    }

    // Presses Tab until the control named `name` (object name or text) has
    // the focus, as a user looking for it would; what Tab reaches scrolls into
    // view, so rows further down come as it goes.
    ::testing::AssertionResult tabTo(const QString &name) {
        for (int presses = 0; presses < 80; ++presses) {
            if (waitUntil([&] { return focusIsOn(ui().find(name)); }, 100ms)) {
                return ::testing::AssertionSuccess();
            }
            press(Qt::Key_Tab);
        }
        return ::testing::AssertionFailure()
               << "Tab never reached " << name.toStdString() << " on " << route();
    }

    bool dismissedWith(const std::string &counters) {
        if (!waitUntil([&] { return h().platform().dismissed == 1; })) {
            return false;
        }
        const auto calls = h().host().hostCalls();
        return !calls.isEmpty() && calls.constLast().method == "receiveResult" &&
               std::string(calls.constLast().arguments.as_string()) == counters;
    }

    UsageData usage() { return h().container().read(usageDataManagerProvider); }

    // The screen of the running workout now shown, by its object name.
    QString workoutScreen() {
        for (const char *name : {"workoutSessionPhase", "workoutSessionComingUp",
                                 "workoutSessionExercise", "workoutSessionComplete"}) {
            if (QQuickItem *item = ui().findByObjectName(QLatin1String(name));
                item != nullptr && item->isVisible()) {
                return QLatin1String(name);
            }
        }
        return {};
    }
};

// An assessment from the list to the host: the entry, the information sheet,
// a choice, the confirmation, the completion dialog and the list's way out.
TEST_F(Keyboard, AnAssessmentWithKeysOnly) {
    ASSERT_TRUE(open("assessments", "keys-assessment"));
    ASSERT_TRUE(tabTo(QStringLiteral("assessmentEntry:Desk Posture Habits")));
    press(Qt::Key_Return);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment")));
    EXPECT_EQ(usage().assessmentsStarted, 1);

    // The information sheet opens by itself; Escape closes it.
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentInfoSheetContent"), 15s));
    press(Qt::Key_Escape);
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("assessmentInfoSheetContent")));
    EXPECT_EQ(route(), "assessment");

    ASSERT_TRUE(tabTo(QStringLiteral("choice:3")));
    press(Qt::Key_Space);
    ASSERT_TRUE(ui().waitFor([&] {
        QQuickItem *confirm = ui().findByObjectName(QStringLiteral("assessmentConfirm"));
        return confirm != nullptr && confirm->isEnabled();
    }));
    ASSERT_TRUE(tabTo(QStringLiteral("assessmentConfirm")));
    h().screenshot(QStringLiteral("keyboard_assessment_focus"));
    press(Qt::Key_Return);

    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCompleteContent"), 15s));
    ASSERT_EQ(backend->postedAssessmentValues().size(), 1u);
    ASSERT_TRUE(tabTo(QStringLiteral("seeAllAssessments")));
    press(Qt::Key_Return);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));

    // The list is the first page: Escape leaves with the counters.
    press(Qt::Key_Escape);
    EXPECT_TRUE(dismissedWith(
        R"({"assessmentsStarted":1,"assessmentsSubmitted":1,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})"));
}

// A prescription from its tile: the player's controls, the next exercise's
// preview, back to the list and out.
TEST_F(Keyboard, APrescriptionWithKeysOnly) {
    ASSERT_TRUE(open("prescriptions"));
    ASSERT_TRUE(tabTo(QStringLiteral("prescriptionTile:0")));
    press(Qt::Key_Return);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("prescription")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("prescriptionName"), 15s));
    // The new page's first control has the focus.
    EXPECT_TRUE(
        waitUntil([&] { return focusIsOn(ui().find(QStringLiteral("prescriptionBack"))); }));

    // Space pauses and plays again; "next" opens the preview, whose back
    // arrow Escape takes.
    ASSERT_TRUE(tabTo(QStringLiteral("videoControlsPlayPause")));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(QStringLiteral("videoControlsNext")));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("previewName"), 15s));
    ASSERT_TRUE(tabTo(QStringLiteral("previewNext")));
    h().screenshot(QStringLiteral("keyboard_prescription_preview"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("previewName")));
    EXPECT_EQ(route(), "prescription");
    // The focus is back on the control that opened the preview.
    EXPECT_TRUE(
        waitUntil([&] { return focusIsOn(ui().find(QStringLiteral("videoControlsNext"))); }));

    // Back to the list with the back key, then out with Escape.
    press(Qt::Key_Back);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("prescriptions")));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dismissedWith(
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})"));
}

// A ready-made session from its card to the completion screen: every phase,
// coming-up and exercise screen is gone on from with its "next" control.
TEST_F(Keyboard, AWorkoutSessionWithKeysOnly) {
    ASSERT_TRUE(open("minis"));
    ASSERT_TRUE(tabTo(QStringLiteral("workoutItem:301")));
    press(Qt::Key_Return);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-loading")));
    clock->advance(2100ms, 100ms);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-overview")));
    ASSERT_TRUE(tabTo(QStringLiteral("getStarted")));
    press(Qt::Key_Return);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("workout-session-screen")));
    EXPECT_EQ(usage().workoutsStarted, 1);

    for (int screens = 0; screens < 60 && workoutScreen() != "workoutSessionComplete"; ++screens) {
        ASSERT_TRUE(ui().waitFor([&] { return !workoutScreen().isEmpty(); }, 15s));
        const QString shown = workoutScreen();
        SCOPED_TRACE(shown.toStdString());
        QQuickItem *screen = ui().findByObjectName(shown);
        ASSERT_TRUE(tabTo(shown == QLatin1String("workoutSessionExercise")
                              ? QStringLiteral("videoControlsNext")
                              : QStringLiteral("sessionNext")));
        press(Qt::Key_Return);
        ASSERT_TRUE(ui().waitFor([&] { return ui().findByObjectName(shown) != screen; }, 15s));
    }
    ASSERT_EQ(workoutScreen(), QStringLiteral("workoutSessionComplete"));
    EXPECT_EQ(usage().workoutsCompleted, 1);
    ASSERT_TRUE(tabTo(QStringLiteral("sessionCompleteClose")));
    press(Qt::Key_Return);
    ASSERT_TRUE(ui().waitFor([&] { return route() != "workout-session-screen"; }));
}

// Escape and the back key on each kind of page and dialog: each does what the
// back (or close) control there does.
TEST_F(Keyboard, EscapeAndTheBackKeyDoWhatTheBackControlDoes) {
    struct Case {
        const char *what;
        // Opens the place where the key is pressed.
        std::function<::testing::AssertionResult()> reach;
        Qt::Key key;
        // What the key did there.
        std::function<bool()> done;
    };
    const std::string noCounters =
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})";
    const auto dialogClosedOn = [&](const char *dialog, const char *stays) {
        return [this, dialog, stays] {
            return ui().waitForGone(QLatin1String(dialog)) && route() == stays;
        };
    };
    const Case cases[] = {
        {"the directory, a first page without a back control", [&] { return open("directory"); },
         Qt::Key_Escape,
         [&] {
             return dismissedWith(noCounters);
         }},
        {"the page saying the keys are missing",
         [&] { return open("assessment", "demo-user", {}, QStringLiteral("empty-keys")); },
         Qt::Key_Back,
         [&] {
             return dismissedWith(noCounters);
         }},
        {"a page above another",
         [&] {
             if (auto opened = open("movement-health-dashboard"); !opened) {
                 return opened;
             }
             h().module().navigator()->push(Routes::healthScoreRoute());
             return h().waitForRoute(QStringLiteral("health-score"))
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "no health score";
         },
         Qt::Key_Back,
         [&] {
             return h().waitForRoute(QStringLiteral("movement-health-dashboard")) &&
                    h().platform().dismissed == 0;
         }},
        {"an error screen above another",
         [&] {
             if (auto opened = open("assessments"); !opened) {
                 return opened;
             }
             h().module().navigator()->push(Routes::assessmentRoute(987654));
             return ui().waitForItem(QStringLiteral("GO BACK"), 15s)
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "no error screen";
         },
         Qt::Key_Escape,
         [&] {
             return h().waitForRoute(QStringLiteral("assessments"));
         }},
        {"the information sheet",
         [&] {
             if (auto opened = open("assessment", "demo-user", R"("assessmentId":112)"); !opened) {
                 return opened;
             }
             return ui().waitForItem(QStringLiteral("assessmentInfoSheetContent"), 15s)
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "no sheet";
         },
         Qt::Key_Back, dialogClosedOn("assessmentInfoSheetContent", "assessment")},
        {"the completion dialog of the first page, which has no list to go back to",
         [&] {
             if (auto opened = open("assessment", "keys-complete", R"("assessmentId":112)");
                 !opened) {
                 return opened;
             }
             if (!ui().waitForItem(QStringLiteral("assessmentInfoSheetContent"), 15s)) {
                 return ::testing::AssertionFailure() << "no sheet";
             }
             press(Qt::Key_Escape);
             if (!ui().waitForGone(QStringLiteral("assessmentInfoSheetContent")) ||
                 !ui().tap(QStringLiteral("choice:3"), 15s) ||
                 !ui().tap(QStringLiteral("assessmentConfirm")) ||
                 !ui().waitForItem(QStringLiteral("seeAllAssessments"), 15s)) {
                 return ::testing::AssertionFailure() << "no completion dialog";
             }
             return ::testing::AssertionSuccess();
         },
         Qt::Key_Escape, dialogClosedOn("assessmentCompleteContent", "assessment")},
        {"a series' first question, whose back arrow leaves the series",
         [&] {
             if (auto opened = open("assessments"); !opened) {
                 return opened;
             }
             ui().waitForItem(QStringLiteral("assessmentsList"), 15s);
             h().module().navigator()->push(Routes::assessmentSeriesRoute(10));
             return ui().waitForItem(QStringLiteral("seriesBack"), 15s)
                        ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "no series";
         },
         Qt::Key_Escape,
         [&] {
             return h().waitForRoute(QStringLiteral("assessments"));
         }},
        {"a dialog over a series",
         [&] {
             if (auto opened = open("assessments"); !opened) {
                 return opened;
             }
             ui().waitForItem(QStringLiteral("assessmentsList"), 15s);
             h().module().navigator()->push(Routes::assessmentSeriesRoute(10));
             if (!ui().tap(QStringLiteral("seriesClose"), 15s) ||
                 !ui().waitForItem(QStringLiteral("seriesLeaveDialog"))) {
                 return ::testing::AssertionFailure() << "no leave dialog";
             }
             return ::testing::AssertionSuccess();
         },
         Qt::Key_Escape, dialogClosedOn("seriesLeaveDialog", "assessment-series")},
        {"the relief flow's closing page, above the welcome page",
         [&] {
             if (auto opened = open("relief", "relief-user", R"("reliefId":4)"); !opened) {
                 return opened;
             }
             if (!ui().tap(QStringLiteral("GET STARTED"), 15s) ||
                 !ui().waitForItem(QStringLiteral("reliefLeaveForNow"), 15s)) {
                 return ::testing::AssertionFailure() << "no closing page";
             }
             return ::testing::AssertionSuccess();
         },
         Qt::Key_Back,
         [&] {
             return dismissedWith(noCounters);
         }},
        {"the next exercise's preview",
         [&] {
             if (auto opened = open("prescriptions"); !opened) {
                 return opened;
             }
             if (!ui().tap(QStringLiteral("prescriptionTile:0"), 15s) ||
                 !ui().tap(QStringLiteral("videoControlsNext"), 15s) ||
                 !ui().waitForItem(QStringLiteral("previewName"), 15s)) {
                 return ::testing::AssertionFailure() << "no preview";
             }
             return ::testing::AssertionSuccess();
         },
         Qt::Key_Back, dialogClosedOn("previewName", "prescription")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start({kDemoKey}, {fakeClock()});
        ASSERT_TRUE(c.reach());
        settle(h());
        press(c.key);
        EXPECT_TRUE(c.done()) << "showing " << route();
    }
}

// The running workout's screens: the back arrow of a phase and the exercise
// screen's asks first, the leave dialog's close button stays, and the
// completion screen's close button leaves the session.
TEST_F(Keyboard, TheBackKeyInTheWorkoutSession) {
    ASSERT_TRUE(open("workout"));
    h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
    h().module().navigator()->push(Routes::sessionLoadingRoute());
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-loading")));
    nextTurn();
    clock->advance(2100ms, 100ms);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-overview")));
    ASSERT_TRUE(ui().tap(QStringLiteral("getStarted"), 15s));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("workout-session-screen")));

    ASSERT_TRUE(ui().waitFor([&] { return workoutScreen() == "workoutSessionPhase"; }, 15s));
    settle(h());
    press(Qt::Key_Escape);
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("sessionLeaveDialog")));
    press(Qt::Key_Back);
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("sessionLeaveDialog")));
    EXPECT_EQ(workoutScreen(), QStringLiteral("workoutSessionPhase"));

    // On to the first exercise; there the back key asks too, and "Leave
    // Anyway" ends the session.
    while (workoutScreen() != QLatin1String("workoutSessionExercise")) {
        QQuickItem *screen = ui().findByObjectName(workoutScreen());
        ASSERT_TRUE(ui().tap(QStringLiteral("sessionNext")));
        ASSERT_TRUE(ui().waitFor([&] {
            return !workoutScreen().isEmpty() && ui().findByObjectName(workoutScreen()) != screen;
        }));
    }
    settle(h());
    press(Qt::Key_Back);
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("sessionLeaveDialog")));
    ASSERT_TRUE(tabTo(QStringLiteral("Leave Anyway")));
    settle(h());
    h().screenshot(QStringLiteral("keyboard_leave_dialog"));
    press(Qt::Key_Return);
    EXPECT_TRUE(h().waitForRoute(QStringLiteral("wrenly-session-overview")));
}

} // namespace
