#include "page_tour.h"

#include "component_mount.h"

#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace kinu::testing {

namespace {

// Scrolls the list around `item` until the item is wholly in its view.
void reveal(QQuickItem *item) {
    for (QQuickItem *view = item != nullptr ? item->parentItem() : nullptr; view != nullptr;
         view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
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

bool inPopupLayer(const QQuickItem *item) {
    for (const QQuickItem *up = item; up != nullptr; up = up->parentItem()) {
        if (up->inherits("QQuickOverlay")) {
            return true;
        }
    }
    return false;
}

std::vector<TourStop> makeTour() {
    return {
        // The pages a host opens first.
        {"directory", [](TourFlow &f) { return f.openPage("directory"); },
         QStringLiteral("directoryAssessments")},
        {"dashboard", [](TourFlow &f) { return f.openPage("movement-health-dashboard"); },
         QStringLiteral("dashboardTile:assessments")},
        {"empty_keys", [](TourFlow &f) { return f.openPage("relief", {}, "empty-keys"); },
         QStringLiteral("emptyKeysText")},

        // Assessments.
        {"assessments", [](TourFlow &f) { return f.openPage("assessments"); },
         QStringLiteral("assessmentCounter")},
        {"assessment_info", [](TourFlow &f) { return f.openAssessment(); },
         QStringLiteral("assessmentInfoSheetContent"), true},
        {"assessment", [](TourFlow &f) { return f.openAssessment() && f.closeInfoSheet(); },
         QStringLiteral("assessmentConfirm")},
        {"assessment_complete",
         [](TourFlow &f) {
             return f.openAssessment() && f.closeInfoSheet() &&
                    f.tapShown(QStringLiteral("No pain")) &&
                    f.tapShown(QStringLiteral("assessmentConfirm")) &&
                    f.waitFor(QStringLiteral("assessmentCompleteContent"));
         },
         QStringLiteral("seeAllAssessments"), true},

        // Prescriptions.
        {"prescriptions", [](TourFlow &f) { return f.openPage("prescriptions"); },
         QStringLiteral("prescriptionTile:0")},
        {"prescription",
         [](TourFlow &f) {
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription"));
         },
         QStringLiteral("videoControlsPlayPause")},
        {"audio_settings",
         [](TourFlow &f) {
             return f.openPage("prescriptions") &&
                    f.tapShown(QStringLiteral("prescriptionTile:0")) &&
                    f.h().waitForRoute(QStringLiteral("prescription")) &&
                    f.tapShown(QStringLiteral("prescriptionSound"));
         },
         QStringLiteral("audioSettingsConfirm"), true},

        // Relief.
        {"relief_welcome", [](TourFlow &f) { return f.openPage("relief", R"("reliefId":4)"); },
         QStringLiteral("reliefGetStarted")},
        {"relief_closing",
         [](TourFlow &f) {
             return f.openPage("relief", R"("reliefId":4)") &&
                    f.tapShown(QStringLiteral("reliefGetStarted"));
         },
         QStringLiteral("reliefLeaveForNow")},

        // The health score.
        {"health_score",
         [](TourFlow &f) {
             return f.openPage("movement-health-dashboard") &&
                    f.tapShown(QStringLiteral("dashboardTile:health-score")) &&
                    f.h().waitForRoute(QStringLiteral("health-score"));
         },
         QStringLiteral("healthScoreContent")},

        // Workouts.
        {"minis", [](TourFlow &f) { return f.openPage("minis"); }, QStringLiteral("workoutsGrid")},
        {"builder", [](TourFlow &f) { return f.openPage("workout"); },
         QStringLiteral("question-0")},
        {"overview", [](TourFlow &f) { return f.openOverview(); },
         QStringLiteral("sessionOverviewName")},
        {"session_phase", [](TourFlow &f) { return f.startSession(); },
         QStringLiteral("workoutSessionPhase")},
        {"session_leave",
         [](TourFlow &f) { return f.startSession() && f.tapShown(QStringLiteral("sessionBack")); },
         QStringLiteral("leaveDialogStay"), true},
    };
}

} // namespace

const std::vector<TourStop> &pageTour() {
    static const std::vector<TourStop> tour = makeTour();
    return tour;
}

::testing::internal::ParamGenerator<TourStop> tourStops() {
    return ::testing::ValuesIn(pageTour());
}

std::string tourStopName(const ::testing::TestParamInfo<TourStop> &info) {
    return info.param.name;
}

::testing::AssertionResult TourFlow::reach(const TourStop &stop, const TourSettings &settings) {
    m_settings = settings;
    m_held.reset();
    start({kDemoKey}, {fakeClock()});
    if (h().window() == nullptr || !h().resizeWindow(settings.windowSize)) {
        return ::testing::AssertionFailure() << "no window of the size asked for";
    }
    if (!stop.reach(*this)) {
        return ::testing::AssertionFailure() << "could not reach " << stop.name << " (on "
                                             << h().currentRouteName().toStdString() << ")";
    }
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
    std::string keys = extra;
    if (!m_settings.keys.empty()) {
        keys += (keys.empty() ? "" : ",") + m_settings.keys;
    }
    return h().configure(hostMessage(startingPage, "demo-user", keys)) &&
           h().waitForRoute(route.isEmpty() ? QString::fromStdString(startingPage) : route);
}

bool TourFlow::waitFor(const QString &objectNameOrText) {
    return ui().waitForItem(objectNameOrText, 15s);
}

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
    return found.isEmpty() ? nullptr : found.first();
}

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
    target = named(objectNameOrText);
    ui().waitFor(
        [&] {
            reveal(target);
            return target != nullptr && ui().isOnScreen(target);
        },
        5s);
    return ui().tap(target, 15s);
}

void TourFlow::holdAnswers(const std::string &pathPrefix, demo::Fault fault) {
    m_held = std::make_unique<HeldAnswers>(*backend, pathPrefix, fault);
}

bool TourFlow::openAssessment(int assessmentId) {
    return openPage("assessment", R"("assessmentId":)" + std::to_string(assessmentId)) &&
           waitFor(QStringLiteral("assessmentInfoSheetContent"));
}

bool TourFlow::openOverview() {
    if (!openPage("workout") || !waitFor(QStringLiteral("question-0"))) {
        return false;
    }
    // A ready-made session chosen, as the sessions page does, above the builder.
    h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(308);
    h().module().navigator()->push(Routes::sessionLoadingRoute());
    if (!h().waitForRoute(QStringLiteral("wrenly-session-loading"))) {
        return false;
    }
    nextTurn();
    clock->advance(2100ms, 100ms);
    return h().waitForRoute(QStringLiteral("wrenly-session-overview")) &&
           waitFor(QStringLiteral("sessionOverviewName"));
}

bool TourFlow::startSession() {
    return openOverview() && tapShown(QStringLiteral("getStarted")) &&
           h().waitForRoute(QStringLiteral("workout-session-screen"));
}

} // namespace kinu::testing
