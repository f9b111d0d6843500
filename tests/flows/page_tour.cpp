/*
 * Holds a table of screens with the steps that bring a newly started module to each, and the
 * fixture methods those steps are made of. GoogleTest gets the table through tourStops, and
 * TourFlow::reach plays one entry: it starts the backend and the window on a fake clock, runs the
 * steps, waits for the item that marks the screen as loaded and lets the page settle. Steps are
 * chained so that the first failure ends the route. The methods share the settings, held answers
 * and clock that reach prepares, so reach has to run first.
 */
#include "page_tour.h"

#include "component_mount.h"

#include <boost/json.hpp>

#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace kinu::testing {

namespace {

// Scrolls the list around `item` until the item is wholly in its view.
void reveal(QQuickItem *item) {
    // Starts at the item's parent and stops at the nearest flickable; lists further out are left
    // alone. A null item makes the loop end before it begins.
    for (QQuickItem *view = item != nullptr ? item->parentItem() : nullptr; view != nullptr;
         view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        // The box is measured from the top edge of the view, with the scrolling already counted
        // in, so it can be added to contentY directly. In a view 600 high at contentY 200, a box
        // whose bottom is at 650 moves contentY to 200 + 650 - 600 = 250; one whose top is at -40
        // moves it to 160.
        const QRectF box = item->mapRectToItem(view, item->boundingRect());
        const qreal contentY = view->property("contentY").toReal();
        if (box.bottom() > view->height()) {
            view->setProperty("contentY", contentY + box.bottom() - view->height());
        } else if (box.top() < 0) {
            view->setProperty("contentY", contentY + box.top());
        }
        return;
    }
}

// Qt Quick Controls puts open popups below the window's overlay item, so an overlay among the
// ancestors, or the item itself being one, tells a popup's content from the page's.
bool inPopupLayer(const QQuickItem *item) {
    for (const QQuickItem *up = item; up != nullptr; up = up->parentItem()) {
        if (up->inherits("QQuickOverlay")) {
            return true;
        }
    }
    return false;
}

// The shipped sessions without any ready-made one.
QByteArray noTemplates() {
    // Works on a copy of the demo data in memory: only the "templates" array is emptied, and the
    // rest stays as shipped so that other requests still find their data. A file that cannot be
    // opened gives an empty array of bytes.
    QFile shipped(QDir(demoDataDir()).filePath(QStringLiteral("workouts.json")));
    if (!shipped.open(QIODevice::ReadOnly)) {
        return {};
    }
    boost::json::value workouts = boost::json::parse(shipped.readAll().toStdString());
    workouts.as_object()["templates"] = boost::json::array();
    return QByteArray::fromStdString(boost::json::serialize(workouts));
}

// Each entry gives the whole route from the first host message, because reach starts anew for
// every stop; entries do not build on one another and can be reordered. The item named after the
// steps is the one reach waits for, so it should be one that appears only in the state meant. An
// entry may end with a data file name and a function that makes the content to serve in its place.
std::vector<TourStop> makeTour() {
    return {
        // The pages a host opens first.
        {"directory", [](TourFlow &f) { return f.openPage("directory"); },
         QStringLiteral("directoryAssessments")},
        {"dashboard", [](TourFlow &f) { return f.openPage("movement-health-dashboard"); },
         QStringLiteral("dashboardTile:assessments")},
        {"empty_keys", [](TourFlow &f) { return f.openPage("relief", {}, "empty-keys"); },
         QStringLiteral("emptyKeysText")},

        // The assessments list.
        {"assessments_loading",
         [](TourFlow &f) {
             // The hold is placed before the page opens. Placed afterwards, it could miss the
             // request, and the loading state would be gone before it is looked at.
             f.holdAnswers("/api/v1/assessments");
             return f.openPage("assessments");
         },
         QStringLiteral("assessmentsLoading")},
        {"assessments", [](TourFlow &f) { return f.openPage("assessments"); },
         QStringLiteral("assessmentCounter")},
        {"assessments_offline",
         [](TourFlow &f) {
             // The first visit has to show its counter before the backend goes, since the second
             // visit can only draw on what the first one loaded.
             return f.openPage("assessments") && f.waitFor(QStringLiteral("assessmentCounter")) &&
                    f.reopenOffline() && f.openPage("assessments");
         },
         QStringLiteral("offlineNotice")},
        {"assessments_error",
         [](TourFlow &f) {
             // Failing this one request is enough for the error screen; the other addresses keep
             // answering.
             f.backend->setFault("/api/v1/assessments_dimensions", {.status = 500});
             return f.openPage("assessments");
         },
         QStringLiteral("errorGoBack")},

        // An assessment, with each kind of answer.
        {"assessment_loading",
         [](TourFlow &f) {
             // The slash at the end keeps the prefix to addresses below the list, that is, to a
             // single assessment.
             f.holdAnswers("/api/v1/assessments/");
             return f.openPage("assessment", R"("assessmentId":111)");
         },
         QStringLiteral("assessmentLoading")},
        {"assessment_info", [](TourFlow &f) { return f.openAssessment(); },
         QStringLiteral("assessmentInfoSheetContent"), true},
        {"assessment", [](TourFlow &f) { return f.openAssessment() && f.closeInfoSheet(); },
         QStringLiteral("assessmentConfirm")},
        {"assessment_drop_down_open",
         [](TourFlow &f) {
             // tapShown accepts a shown text as well as an object name, which is how the answer is
             // picked here. The info sheet has to be closed first, as it lies over the answers.
             return f.openAssessment() && f.closeInfoSheet() &&
                    f.tapShown(QStringLiteral("No pain")) && f.waitForOpenedPanel();
         },
         QStringLiteral("expansionPanelBody")},
        {"assessment_multiple_choice",
         [](TourFlow &f) { return f.openAssessment(103) && f.closeInfoSheet(); },
         QStringLiteral("multipleChoiceGrid")},
        {"assessment_discrete_slider",
         [](TourFlow &f) { return f.openAssessment(102) && f.closeInfoSheet(); },
         QStringLiteral("discreteSlider")},
        {"assessment_video_slider",
         [](TourFlow &f) { return f.openAssessment(101) && f.closeInfoSheet(); },
         QStringLiteral("videoSlider")},
        // A two-sided assessment on its second side.
        {"assessment_second_side",
         [](TourFlow &f) {
             // The slider is moved first, because the confirm button is waited for until an answer
             // has enabled it. The item reach then waits for names the side it belongs to, so the
             // first side cannot be mistaken for the second.
             const QString confirm = QStringLiteral("assessmentConfirm");
             return f.openAssessment(102) && f.closeInfoSheet() &&
                    f.slideTo(QStringLiteral("discreteSlider"), 1.0) && f.waitForEnabled(confirm) &&
                    f.tapShown(confirm);
         },
         QStringLiteral("answerInput:assesment-right")},
        {"assessment_complete",
         [](TourFlow &f) {
             return f.openAssessment() && f.closeInfoSheet() &&
                    f.tapShown(QStringLiteral("No pain")) &&
                    f.waitForEnabled(QStringLiteral("assessmentConfirm")) &&
                    f.tapShown(QStringLiteral("assessmentConfirm")) &&
                    f.waitFor(QStringLiteral("assessmentCompleteContent"));
         },
         QStringLiteral("seeAllAssessments"), true},

        // A series of assessments.
        {"series_question", [](TourFlow &f) { return f.openSeries("Shoulder Health"); },
         QStringLiteral("videoSlider")},
        {"series_leave",
         [](TourFlow &f) {
             return f.openSeries("Shoulder Health") && f.tapShown(QStringLiteral("seriesClose"));
         },
         QStringLiteral("leaveDialogStay"), true},
        {"series_complete",
         [](TourFlow &f) {
             // Three answers in the order the series asks for them: a video slider at its middle,
             // a discrete slider at its end and a choice by its text. The button has the same name
             // on each question, so every answer is followed by a wait for it to be enabled before
             // it is tapped.
             const QString confirm = QStringLiteral("assessmentConfirm");
             return f.openSeries("Shoulder Health") &&
                    f.slideTo(QStringLiteral("videoSlider"), 0.5) && f.waitForEnabled(confirm) &&
                    f.tapShown(confirm) && f.slideTo(QStringLiteral("discreteSlider"), 1.0) &&
                    f.waitForEnabled(confirm) && f.tapShown(confirm) &&
                    f.tapShown(QStringLiteral("Mild discomfort")) && f.waitForEnabled(confirm) &&
                    f.tapShown(confirm);
         },
         QStringLiteral("seriesCompleteContent"), true},

        // Prescriptions.
        {"prescriptions_loading",
         [](TourFlow &f) {
             f.holdAnswers("/api/v1/body_segments/body_segment_exercises");
             return f.openPage("prescriptions");
         },
         QStringLiteral("prescriptionsLoading")},
        {"prescriptions", [](TourFlow &f) { return f.openPage("prescriptions"); },
         QStringLiteral("prescriptionTile:0")},
        {"prescriptions_empty", [](TourFlow &f) { return f.openPage("prescriptions"); },
         QStringLiteral("prescriptionsEmpty"), false, QStringLiteral("body_segments.json"),
         [] {
             // Both segments are present but list no exercises, so the page is empty for want of
             // exercises and not for want of segments.
             return QByteArray(
                 R"([{"body_segment_id": 11, "label": "Hips", "status": "RED", "exercise_ids": []},
                     {"body_segment_id": 14, "label": "Wrists", "status": "GREEN", "exercise_ids": []}])");
         }},
        {"prescription_loading",
         [](TourFlow &f) {
             // The list must have loaded before the hold is placed; only the exercise that the tap
             // asks for is to stay unanswered.
             if (!f.openPage("prescriptions") || !f.waitFor(QStringLiteral("prescriptionTile:0"))) {
                 return false;
             }
             f.holdAnswers("/api/v1/partner_exercises/");
             return f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription"));
         },
         QStringLiteral("prescriptionLoading")},
        {"prescription",
         [](TourFlow &f) {
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription"));
         },
         QStringLiteral("videoControlsPlayPause")},
        {"prescription_info",
         [](TourFlow &f) {
             // The instructions count as found while they are still fading in, so the route also
             // waits until they are fully opaque.
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription")) &&
                    f.waitFor(QStringLiteral("videoControlsPlayPause")) &&
                    f.tapShown(QStringLiteral("prescriptionInfo")) &&
                    f.waitForOpaque(QStringLiteral("prescriptionInstructions"));
         },
         QStringLiteral("prescriptionInstructions")},
        {"audio_settings",
         [](TourFlow &f) {
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription")) &&
                    f.tapShown(QStringLiteral("prescriptionSound"));
         },
         QStringLiteral("audioSettingsConfirm"), true},
        {"prescription_preview",
         [](TourFlow &f) {
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription")) &&
                    f.tapShown(QStringLiteral("videoControlsNext"));
         },
         QStringLiteral("previewName"), true},

        // Relief.
        {"relief_welcome", [](TourFlow &f) { return f.openPage("relief", R"("reliefId":4)"); },
         QStringLiteral("reliefGetStarted")},
        {"relief_loading",
         [](TourFlow &f) {
             // The welcome page is let through first. The hold then stands before the tap, so the
             // flow's own request is the one caught.
             if (!f.openPage("relief", R"("reliefId":3)") ||
                 !f.waitFor(QStringLiteral("reliefGetStarted"))) {
                 return false;
             }
             f.holdAnswers("/api/v1/relief");
             return f.tapShown(QStringLiteral("reliefGetStarted"));
         },
         QStringLiteral("reliefFlowLoading")},
        {"relief_assessment",
         [](TourFlow &f) {
             return f.openPage("relief", R"("reliefId":3)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted")) && f.closeInfoSheet();
         },
         QStringLiteral("assessmentConfirm")},
        // The first answer of the lower back flow leads on to an exercise or,
        // for a severe pain, to an infographic.
        {"relief_prescription",
         [](TourFlow &f) {
             return f.openPage("relief", R"("reliefId":1)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted")) && f.closeInfoSheet() &&
                    f.tapShown(QStringLiteral("No pain")) &&
                    f.waitForEnabled(QStringLiteral("assessmentConfirm")) &&
                    f.tapShown(QStringLiteral("assessmentConfirm"));
         },
         QStringLiteral("videoControlsPlayPause")},
        {"relief_infographic",
         [](TourFlow &f) {
             return f.openPage("relief", R"("reliefId":1)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted")) && f.closeInfoSheet() &&
                    f.tapShown(QStringLiteral("Severe, limits most tasks")) &&
                    f.waitForEnabled(QStringLiteral("assessmentConfirm")) &&
                    f.tapShown(QStringLiteral("assessmentConfirm"));
         },
         QStringLiteral("reliefInfographic")},
        {"relief_closing",
         [](TourFlow &f) {
             return f.openPage("relief", R"("reliefId":4)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted"));
         },
         QStringLiteral("reliefLeaveForNow")},
        // A flow whose page the module does not know.
        {"relief_error",
         [](TourFlow &f) {
             // The welcome page still opens for this flow; the error comes only when it is
             // started.
             return f.openPage("relief", R"("reliefId":5)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted"));
         },
         QStringLiteral("errorGoBack")},

        // The health score.
        {"health_score_loading",
         [](TourFlow &f) {
             f.holdAnswers("/api/v1/movement_health/score");
             return f.openPage("movement-health-dashboard") &&
                    f.tapShown(QStringLiteral("dashboardTile:health-score")) &&
                    f.h().waitForRoute(QStringLiteral("health-score"));
         },
         QStringLiteral("healthScoreLoading")},
        {"health_score",
         [](TourFlow &f) {
             return f.openPage("movement-health-dashboard") &&
                    f.tapShown(QStringLiteral("dashboardTile:health-score")) &&
                    f.h().waitForRoute(QStringLiteral("health-score"));
         },
         QStringLiteral("healthScoreContent")},

        // Every body segment shown, the ring shrunk above them.
        {"health_score_all_segments",
         [](TourFlow &f) {
             // The flag tells that the segments are listed, but not that the ring has stopped
             // shrinking, so its geometry is waited on as well.
             return f.openPage("movement-health-dashboard") &&
                    f.tapShown(QStringLiteral("dashboardTile:health-score")) &&
                    f.h().waitForRoute(QStringLiteral("health-score")) &&
                    f.tapShown(QStringLiteral("healthScoreSeeAll")) &&
                    f.waitFor(QStringLiteral("bodyFlag:5")) &&
                    f.waitUntilStill(QStringLiteral("healthScoreRing"));
         },
         QStringLiteral("bodyFlag:5")},
        {"health_score_error",
         [](TourFlow &f) {
             f.backend->setFault("/api/v1/movement_health/score", {.status = 500});
             return f.openPage("movement-health-dashboard") &&
                    f.tapShown(QStringLiteral("dashboardTile:health-score")) &&
                    f.h().waitForRoute(QStringLiteral("health-score"));
         },
         QStringLiteral("errorGoBack")},

        // Ready-made sessions.
        {"minis_loading",
         [](TourFlow &f) {
             f.holdAnswers("/api/v1/workout_templates/list");
             return f.openPage("minis");
         },
         QStringLiteral("sessionsLoading")},
        {"minis", [](TourFlow &f) { return f.openPage("minis"); }, QStringLiteral("workoutsGrid")},
        {"minis_empty", [](TourFlow &f) { return f.openPage("minis"); },
         QStringLiteral("sessionsEmpty"), false, QStringLiteral("workouts.json"), noTemplates},

        // The session builder and a session.
        {"builder_loading",
         [](TourFlow &f) {
             f.holdAnswers("/api/v1/workout_templates/attributes");
             return f.openPage("workout");
         },
         QStringLiteral("sessionBuilderLoading")},
        {"builder", [](TourFlow &f) { return f.openPage("workout"); },
         QStringLiteral("question-0")},
        // The first question opened onto its choices.
        {"builder_question_open",
         [](TourFlow &f) {
             if (!f.openPage("workout") || !f.waitFor(QStringLiteral("question-0"))) {
                 return false;
             }
             // The header and the body are looked up below the first question, so that a tile of
             // another question with the same item names is not taken.
             const QList<QQuickItem *> header =
                 itemsBelow(f.named(QStringLiteral("question-0")), [](QQuickItem *item) {
                     return item->objectName() == QLatin1String("expandedTileHeader");
                 });
             const QList<QQuickItem *> body =
                 itemsBelow(f.named(QStringLiteral("question-0")), [](QQuickItem *item) {
                     return item->objectName() == QLatin1String("expandedTileBody");
                 });
             // Open once the body has grown to its choices (a 200 ms animation).
             return !header.isEmpty() && !body.isEmpty() && f.ui().tap(header.constFirst(), 15s) &&
                    f.ui().waitFor([&] {
                        // Open means the body is exactly 24 taller than its first child, for
                        // example 224 for a child of 200. The child's height must be above zero,
                        // or a body not yet laid out could be taken for a finished one.
                        const QList<QQuickItem *> content = body.constFirst()->childItems();
                        return !content.isEmpty() && content.constFirst()->height() > 0 &&
                               body.constFirst()->height() == content.constFirst()->height() + 24;
                    });
         },
         QStringLiteral("expandedTileBody")},
        {"builder_error",
         [](TourFlow &f) {
             f.backend->setFault("/api/v1/exercises/equipment", {.status = 500});
             return f.openPage("workout");
         },
         QStringLiteral("errorGoBack")},
        {"session_loading",
         [](TourFlow &f) {
             if (!f.openPage("workout") || !f.waitFor(QStringLiteral("question-0"))) {
                 return false;
             }
             // The id is set before the page is pushed, so the loading page finds its session from
             // the start. The clock is not moved here, unlike in openOverview, which advances it
             // to get from this page to the overview.
             f.h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
             f.h().module().navigator()->push(Routes::sessionLoadingRoute());
             return f.h().waitForRoute(QStringLiteral("wrenly-session-loading"));
         },
         QStringLiteral("sessionLoading")},
        {"session_loading_failed",
         [](TourFlow &f) {
             if (!f.openPage("workout") || !f.waitFor(QStringLiteral("question-0"))) {
                 return false;
             }
             // The fault names this one session and is set once the builder has loaded, so the
             // builder itself is not affected. The failure is then looked for while up to 5 s pass
             // on the fake clock.
             f.backend->setFault("/api/v1/workout_templates/308", {.status = 500});
             f.h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
             f.h().module().navigator()->push(Routes::sessionLoadingRoute());
             return f.h().waitForRoute(QStringLiteral("wrenly-session-loading")) &&
                    f.advanceUntil(QStringLiteral("sessionLoadingFailed"), 5s);
         },
         QStringLiteral("sessionLoadingGoBack")},
        {"overview", [](TourFlow &f) { return f.openOverview(); },
         QStringLiteral("sessionOverviewName")},
        {"overview_exercise_preview",
         [](TourFlow &f) {
             if (!f.openOverview()) {
                 return false;
             }
             // The lookup is limited to the first row of the first group, because the info button
             // is found by a name that is not tied to a row.
             QQuickItem *row = f.named(QStringLiteral("sessionOverviewExercise:0:0"));
             const QList<QQuickItem *> info = itemsBelow(row, [](QQuickItem *item) {
                 return item->objectName() == QLatin1String("listItemExerciseInfo");
             });
             return !info.isEmpty() && f.ui().tap(info.constFirst(), 15s);
         },
         QStringLiteral("exercisePreviewName"), true},
        {"session_phase", [](TourFlow &f) { return f.startSession(); },
         QStringLiteral("workoutSessionPhase")},
        {"session_leave",
         [](TourFlow &f) { return f.startSession() && f.tapShown(QStringLiteral("sessionBack")); },
         QStringLiteral("leaveDialogStay"), true},
        {"session_coming_up",
         [](TourFlow &f) {
             // The limit is time on the fake clock: 10 s are at most 100 steps of 100 ms, and the
             // stepping stops as soon as the screen is there. The exercise, which comes later,
             // gets 20 s in the stops below.
             return f.startSession() &&
                    f.advanceUntil(QStringLiteral("workoutSessionComingUp"), 10s);
         },
         QStringLiteral("sessionComingUpName")},
        {"session_exercise",
         [](TourFlow &f) {
             return f.startSession() &&
                    f.advanceUntil(QStringLiteral("workoutSessionExercise"), 20s);
         },
         QStringLiteral("sessionExerciseName")},
        {"session_exercise_info",
         [](TourFlow &f) {
             return f.startSession() &&
                    f.advanceUntil(QStringLiteral("workoutSessionExercise"), 20s) &&
                    f.tapShown(QStringLiteral("sessionExerciseInfo")) &&
                    f.waitForOpaque(QStringLiteral("sessionExerciseInstructions"));
         },
         QStringLiteral("sessionExerciseInstructions")},
        {"session_exercise_leave",
         [](TourFlow &f) {
             return f.startSession() &&
                    f.advanceUntil(QStringLiteral("workoutSessionExercise"), 20s) &&
                    f.tapShown(QStringLiteral("sessionExerciseBack"));
         },
         QStringLiteral("leaveDialogStay"), true},
        {"session_audio_settings",
         [](TourFlow &f) {
             return f.startSession() &&
                    f.advanceUntil(QStringLiteral("workoutSessionExercise"), 20s) &&
                    f.tapShown(QStringLiteral("sessionExerciseSound"));
         },
         QStringLiteral("audioSettingsConfirm"), true},
        {"session_complete", [](TourFlow &f) { return f.startSession() && f.skipToTheEnd(); },
         QStringLiteral("sessionCompleteClose")},
        {"session_no_exercises", [](TourFlow &f) { return f.startSession(309); },
         QStringLiteral("workoutSessionEmpty")},
    };
}

} // namespace

// Built on the first call and kept for the whole run. A function-local static is complete for a
// caller that runs while another source file's globals are still being set up, which a plain
// global would not promise.
const std::vector<TourStop> &pageTour() {
    static const std::vector<TourStop> tour = makeTour();
    return tour;
}

::testing::internal::ParamGenerator<TourStop> tourStops() {
    return ::testing::ValuesIn(pageTour());
}

// GoogleTest appends this to the test's name, so a stop's name has to be unique and made of
// letters, digits and underscores only.
std::string tourStopName(const ::testing::TestParamInfo<TourStop> &info) {
    return info.param.name;
}

// GoogleTest finds this overload by the argument's namespace when it prints a parameter; without
// it, a failure would list the raw bytes of the struct.
void PrintTo(const TourStop &stop, std::ostream *out) {
    *out << stop.name;
}

::testing::AssertionResult TourFlow::reach(const TourStop &stop, const TourSettings &settings) {
    // Stored before anything is driven, since openPage reads the extra keys from here and
    // reopenOffline the window size.
    m_settings = settings;
    // Answers still held from an earlier call are let go before start runs.
    m_held.clear();
    demo::Options options{.apiKey = kDemoKey};
    // Only a stop that brings its own content gets a fixtures folder. The others leave dataDir at
    // its default and so see the usual demo data.
    if (stop.fixture) {
        if (!writeFixtures(m_fixtures, stop.fixtureFile, stop.fixture())) {
            return ::testing::AssertionFailure() << "no fixtures for " << stop.name;
        }
        options.dataDir = m_fixtures.path().toStdString();
    }
    start(options, {fakeClock()});
    // The size is set before the first page opens, so the whole route is laid out and tapped at
    // that size. The null check comes first because a window that failed to load cannot be
    // resized.
    if (h().window() == nullptr || !h().resizeWindow(settings.windowSize)) {
        return ::testing::AssertionFailure() << "no window of the size asked for";
    }
    // The route that is current at the failure goes into the message and shows how far the steps
    // got.
    if (!stop.reach(*this)) {
        return ::testing::AssertionFailure() << "could not reach " << stop.name << " (on "
                                             << h().currentRouteName().toStdString() << ")";
    }
    // An empty name skips this wait. Otherwise the item only has to exist and be visible; it may
    // still be scrolled out of view.
    if (!stop.loaded.isEmpty() &&
        !ui().waitFor([&] { return named(stop.loaded) != nullptr; }, 15s)) {
        return ::testing::AssertionFailure()
               << stop.name << " did not show " << stop.loaded.toStdString();
    }
    settle(h());
    return ::testing::AssertionSuccess();
}

bool TourFlow::openPage(const std::string &startingPage, const std::string &extra,
                        const QString &route) {
    // Both parts are fragments of a JSON object without braces. The comma is put in only when both
    // have content: "reliefId":4 and "x":1 become "reliefId":4,"x":1, while either one alone stays
    // as it is.
    std::string keys = extra;
    if (!m_settings.keys.empty()) {
        keys += (keys.empty() ? "" : ",") + m_settings.keys;
    }
    // The page normally has the name it was asked for by. A separate route is for the case where
    // the module goes elsewhere, as when "relief" without an id ends on "empty-keys".
    return h().configure(hostMessage(startingPage, "demo-user", keys)) &&
           h().waitForRoute(route.isEmpty() ? QString::fromStdString(startingPage) : route);
}

bool TourFlow::waitFor(const QString &objectNameOrText) {
    return ui().waitForItem(objectNameOrText, 15s);
}

// Searches the whole window for a visible item by object name or by shown text, and gives null
// when there is none. The pointer holds only as long as the page keeps the item, so the waiting
// methods look it up again on each try instead of keeping it.
QQuickItem *TourFlow::named(const QString &objectNameOrText) {
    const QList<QQuickItem *> found =
        itemsBelow(h().window()->contentItem(), [&](QQuickItem *item) {
            return item->isVisible() && (item->objectName() == objectNameOrText ||
                                         UiDriver::textOf(item) == objectNameOrText);
        });
    // A popup is drawn above the page: its items come first.
    for (QQuickItem *item : found) {
        if (inPopupLayer(item)) {
            return item;
        }
    }
    // Without a match in a popup the first one in search order is taken, so a name used several
    // times on a page needs a narrower lookup.
    return found.isEmpty() ? nullptr : found.first();
}

// Waits for the item to exist, lets the page settle, scrolls to the item and taps it. Routes can
// therefore name something right after the step that brings it up, without a wait of their own.
bool TourFlow::tapShown(const QString &objectNameOrText) {
    QQuickItem *target = nullptr;
    if (!ui().waitFor(
            [&] {
                target = named(objectNameOrText);
                return target != nullptr;
            },
            15s)) {
        return false;
    }
    // Scrolled to once the page has laid its content out.
    settle(h());
    // Looked up again because the page may have replaced the item while it settled.
    target = named(objectNameOrText);
    ui().waitFor(
        [&] {
            // Scrolling is repeated on each try, since the list's size can still change and put
            // the item out of view again. If it is not on screen after 5 s the tap is tried all
            // the same, and its result is what the caller gets.
            reveal(target);
            return target != nullptr && ui().isOnScreen(target);
        },
        5s);
    return ui().tap(target, 15s);
}

// The object is kept in a member so that the hold outlasts this call; several prefixes can be held
// side by side until the next reach clears them.
void TourFlow::holdAnswers(const std::string &pathPrefix, demo::Fault fault) {
    m_held.push_back(std::make_unique<HeldAnswers>(*backend, pathPrefix, fault));
}

// Returns with the info sheet still open, as the stop for the sheet needs it. A route that goes on
// to answer calls closeInfoSheet next.
bool TourFlow::openAssessment(int assessmentId) {
    return openPage("assessment", R"("assessmentId":)" + std::to_string(assessmentId)) &&
           waitFor(QStringLiteral("assessmentInfoSheetContent"));
}

bool TourFlow::openOverview(qint64 templateId) {
    // The builder has to be ready first, because the loading page is pushed on top of it.
    if (!openPage("workout") || !waitFor(QStringLiteral("question-0"))) {
        return false;
    }
    // A ready-made session chosen, as the sessions page does, above the builder.
    h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(templateId);
    h().module().navigator()->push(Routes::sessionLoadingRoute());
    if (!h().waitForRoute(QStringLiteral("wrenly-session-loading"))) {
        return false;
    }
    // The pushed page gets a turn of the event loop before time moves, so that a wait it starts is
    // already running when the clock advances.
    nextTurn();
    // Moves the fake clock in 21 steps of 100 ms, which takes the loading page on to the overview
    // without spending that time for real.
    clock->advance(2100ms, 100ms);
    return h().waitForRoute(QStringLiteral("wrenly-session-overview")) &&
           waitFor(QStringLiteral("sessionOverviewName"));
}

bool TourFlow::startSession(qint64 templateId) {
    return openOverview(templateId) && tapShown(QStringLiteral("getStarted")) &&
           h().waitForRoute(QStringLiteral("workout-session-screen"));
}

bool TourFlow::reopenOffline() {
    // The backend goes first, so the new module instance finds it out of reach from its very first
    // request. The new instance also has a new window, which is why the size has to be given
    // again.
    backend->stop();
    reopen({fakeClock()});
    return h().window() != nullptr && h().resizeWindow(m_settings.windowSize);
}

bool TourFlow::openSeries(const QString &entry) {
    // Two host messages go to the same module, the dashboard first and then the list, before the
    // entry is tapped. The last wait is for the page to be in its place, so that the caller's next
    // tap does not land on a moving one.
    return openPage("movement-health-dashboard") && openPage("assessments") && tapEntry(entry) &&
           h().waitForRoute(QStringLiteral("assessment-series")) && waitForPageInPlace();
}

bool TourFlow::waitForEnabled(const QString &objectName) {
    return ui().waitFor(
        [&] {
            // Looked up on each try: a button of the same name on the next question is a different
            // item, and an earlier pointer would tell nothing about it.
            QQuickItem *item = named(objectName);
            return item != nullptr && item->isEnabled();
        },
        15s);
}

bool TourFlow::waitForOpaque(const QString &objectName) {
    return ui().waitFor(
        [&] {
            QQuickItem *item = named(objectName);
            // An item's own opacity does not show that a parent is fading, so the opacities up to
            // the root are multiplied: 1.0 inside a parent at 0.5 gives 0.5 and the wait goes on.
            // A missing item starts at 0.0 and cannot pass. The exact comparison works because a
            // product of ones is exactly one.
            qreal opacity = item != nullptr ? 1.0 : 0.0;
            for (QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
                opacity *= at->opacity();
            }
            return opacity == 1.0;
        },
        15s);
}

bool TourFlow::waitUntilStill(const QString &objectName) {
    return ui().waitFor(
        [&] {
            QQuickItem *item = named(objectName);
            if (item == nullptr) {
                return false;
            }
            // The place and size in the window are compared across one drawn frame. The item is
            // looked up again before it is used, since it may have been deleted during the frame;
            // the order of the two conditions keeps a stale pointer from being followed.
            const QRectF before = item->mapRectToScene(item->boundingRect());
            ui().waitForFrame();
            return item == named(objectName) &&
                   item->mapRectToScene(item->boundingRect()) == before;
        },
        15s);
}

bool TourFlow::advanceUntil(const QString &objectName, std::chrono::milliseconds limit) {
    // The limit counts time on the fake clock, not real time: 5 s are at most 50 steps. Looking
    // before each step keeps the clock from running past the moment the item appears, and the turn
    // after it lets the page react to the new time.
    for (std::chrono::milliseconds passed{0}; passed < limit; passed += 100ms) {
        if (named(objectName) != nullptr) {
            return true;
        }
        clock->advance(100ms);
        nextTurn();
    }
    // What comes after an answer of the backend comes when the answer does.
    return ui().waitFor([&] { return named(objectName) != nullptr; }, 15s);
}

bool TourFlow::skipToTheEnd() {
    // Each move is skipped once its screen is up; the count-downs between
    // them run out on the clock.
    for (int step = 0; step < 600; ++step) {
        if (named(QStringLiteral("workoutSessionComplete")) != nullptr) {
            return true;
        }
        // The button is looked for only while an exercise is up. On the screens between exercises
        // the pointer stays null, and the clock is moved instead.
        QQuickItem *next = named(QStringLiteral("workoutSessionExercise")) != nullptr
                               ? named(QStringLiteral("videoControlsNext"))
                               : nullptr;
        // A button that is disabled or out of view is not tapped; time moves on until it can be. A
        // tap that fails is simply tried again in a later round, because each round starts from
        // what is shown then.
        if (next != nullptr && next->isEnabled() && ui().isOnScreen(next)) {
            ui().tap(next, 5s);
            settle(h());
        } else {
            clock->advance(500ms, 100ms);
            nextTurn();
        }
    }
    return false;
}

} // namespace kinu::testing
