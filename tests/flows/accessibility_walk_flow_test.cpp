// Every page and dialog of the module read as a screen reader reads it,
// through the accessibility interfaces Qt exposes in the real window against
// the demo backend: each text drawn is heard, each control is named with a
// role and states that fit it, nothing beneath an open dialog is in reach,
// and the tree reads in the order the page is drawn.

#include "assessment_flow_fixture.h"

#include <accessibility_audit.h>
#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <QtGui/QAccessible>

#include <functional>

namespace kinu::testing {
namespace {

class AccessibilityWalk : public AssessmentFlow {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        start({kDemoKey}, {fakeClock()});
    }
    void TearDown() override { QAccessible::setActive(false); }

    bool openPage(const std::string &startingPage, const std::string &extra = {},
                  const QString &route = {}) {
        return h().configure(hostMessage(startingPage, "walk-user", extra)) &&
               h().waitForRoute(route.isEmpty() ? QString::fromStdString(startingPage) : route);
    }
    bool waitFor(const QString &item) { return ui().waitForItem(item, 15s); }

    bool openOverview() {
        if (!openPage("workout") || !waitFor(QStringLiteral("question-0"))) {
            return false;
        }
        h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
        h().module().navigator()->push(Routes::sessionLoadingRoute());
        if (!h().waitForRoute("wrenly-session-loading")) {
            return false;
        }
        nextTurn();
        clock->advance(2100ms, 100ms);
        return h().waitForRoute("wrenly-session-overview") &&
               waitFor(QStringLiteral("sessionOverviewName"));
    }
    bool openAssessment() {
        return openPage("assessment", R"("assessmentId":111)") &&
               waitFor(QStringLiteral("assessmentInfoSheetContent"));
    }
    bool openPrescription() {
        return openPage("prescriptions") && ui().tap(QStringLiteral("prescriptionTile:0"), 15s) &&
               h().waitForRoute(QStringLiteral("prescription")) &&
               waitFor(QStringLiteral("videoControlsPlayPause"));
    }
    bool startSession() {
        return openOverview() && ui().tap(QStringLiteral("getStarted")) &&
               h().waitForRoute("workout-session-screen") &&
               waitFor(QStringLiteral("workoutSessionPhase"));
    }
};

struct Stop {
    const char *name;
    std::function<bool()> reach;
};

TEST_F(AccessibilityWalk, EveryStopReadsAsDrawn) {
    const Stop stops[] = {
        {"directory",
         [this] {
             return openPage("directory");
         }},
        {"dashboard",
         [this] {
             return openPage("movement-health-dashboard");
         }},
        {"empty_keys",
         [this] {
             return openPage("relief", {}, "empty-keys");
         }},
        {"assessments",
         [this] {
             return openPage("assessments") && waitFor(QStringLiteral("assessmentCounter"));
         }},
        {"assessments_loading",
         [this] {
             backend->setFault("/api/v1/assessments", {.hold = true});
             return openPage("assessments");
         }},
        {"assessment_info",
         [this] {
             return openAssessment();
         }},
        {"assessment",
         [this] {
             return openAssessment() && closeInfoSheet();
         }},
        {"assessment_complete",
         [this] {
             return openAssessment() && closeInfoSheet() && ui().tap(QStringLiteral("No pain")) &&
                    ui().tap(QStringLiteral("assessmentConfirm")) &&
                    waitFor(QStringLiteral("assessmentCompleteContent")) &&
                    waitFor(QStringLiteral("seeAllAssessments"));
         }},
        {"prescriptions",
         [this] {
             return openPage("prescriptions") && waitFor(QStringLiteral("prescriptionTile:0"));
         }},
        {"prescription",
         [this] {
             return openPrescription();
         }},
        {"prescription_preview",
         [this] {
             return openPrescription() && ui().tap(QStringLiteral("videoControlsNext")) &&
                    waitFor(QStringLiteral("previewName"));
         }},
        {"audio_settings",
         [this] {
             return openPrescription() && ui().tap(QStringLiteral("prescriptionSound"), 15s) &&
                    waitFor(QStringLiteral("audioSettingsConfirm"));
         }},
        {"relief_welcome",
         [this] {
             return openPage("relief", R"("reliefId":4)") && waitFor("reliefGetStarted");
         }},
        {"relief_closing",
         [this] {
             return openPage("relief", R"("reliefId":4)") &&
                    ui().tap(QStringLiteral("GET STARTED")) &&
                    waitFor(QStringLiteral("reliefLeaveForNow"));
         }},
        {"health_score",
         [this] {
             return openPage("movement-health-dashboard") &&
                    ui().tap(QStringLiteral("dashboardTile:health-score"), 15s) &&
                    h().waitForRoute(QStringLiteral("health-score")) &&
                    waitFor(QStringLiteral("healthScoreContent"));
         }},
        {"minis",
         [this] {
             return openPage("minis") && waitFor("workoutsGrid");
         }},
        {"builder",
         [this] {
             return openPage("workout") && waitFor("question-0");
         }},
        {"overview",
         [this] {
             return openOverview();
         }},
        {"session_phase",
         [this] {
             return startSession();
         }},
        {"session_leave",
         [this] {
             return startSession() && ui().tap(QStringLiteral("sessionBack")) &&
                    waitFor(QStringLiteral("Leave without finishing?"));
         }},
    };
    for (const Stop &stop : stops) {
        SCOPED_TRACE(stop.name);
        start({kDemoKey}, {fakeClock()});
        if (!stop.reach()) {
            ADD_FAILURE() << "could not reach " << stop.name;
            continue;
        }
        settle(h());
        waitUntil([] { return false; }, 300ms);
        const QStringList faults = accessibilityFaults(h().window());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString() << "\n"
                                      << accessibilityTree(h().window()).toStdString();
    }
}

} // namespace
} // namespace kinu::testing
