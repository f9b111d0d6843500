// Every page and dialog on the phones and the tablet the module meets: each
// is opened as a user reaches it, then shown at each screen size; no control
// may lie outside the window where scrolling cannot bring it, under another
// control, or under a text, and no text may be drawn over another. The small
// phone and the tablet are photographed for each. The test runs at the
// device pixel ratio of its process (QT_SCALE_FACTOR; ctest runs it at 1, 2
// and 3), where the drop shadows must also be drawn from enough pixels.

#include "assessment_flow_fixture.h"

#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <kinu_media/fake_clock.h>
#include <layout_audit.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <functional>

namespace kinu::testing {
namespace {

struct ScreenSize {
    QSize size;
    // Photographed under this name, or not at all.
    const char *photo;
};

// The widest the content of a page or a dialog grows on a tablet.
constexpr qreal kReadableWidth = 600;

const ScreenSize kSizes[] = {
    {{320, 568}, "small"},
    {{390, 844}, nullptr},
    {{430, 932}, nullptr},
    {{820, 1180}, "tablet"},
};

class ScreenSizes : public AssessmentFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    bool openPage(const std::string &startingPage, const std::string &extra = {},
                  const QString &route = {}) {
        return h().configure(hostMessage(startingPage, "sizes-user", extra)) &&
               h().waitForRoute(route.isEmpty() ? QString::fromStdString(startingPage) : route);
    }

    bool waitFor(const QString &item) { return ui().waitForItem(item, 15s); }

    // The overview of a ready-made session, above the builder.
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

    // The visible item named `objectName`, wherever it is scrolled to.
    QQuickItem *named(const QString &objectName) {
        const QList<QQuickItem *> found =
            itemsBelow(h().window()->contentItem(), [&](QQuickItem *item) {
                return item->objectName() == objectName && item->isVisible();
            });
        return found.isEmpty() ? nullptr : found.first();
    }

    // Shows the page at every size and audits it there; each of `whole` can
    // be scrolled wholly into the window, and each pair of `apart` is drawn
    // without covering the other.
    void walk(const QString &scene, const QStringList &whole = {},
              const QList<QPair<QString, QString>> &apart = {}, const QStringList &readable = {}) {
        const qreal ratio = h().window()->devicePixelRatio();
        for (const ScreenSize &s : kSizes) {
            const QString where = QStringLiteral("%1 at %2x%3 @%4x")
                                      .arg(scene)
                                      .arg(s.size.width())
                                      .arg(s.size.height())
                                      .arg(ratio);
            SCOPED_TRACE(where.toStdString());
            ASSERT_TRUE(h().resizeWindow(s.size));
            settle(h());
            // Animations that follow a size (a sheet sliding to its place, a
            // list re-laying its rows) come to rest.
            waitUntil([] { return false; }, 300ms);
            ui().waitForFrame();
            const QStringList faults = layoutFaults(h().window());
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            const QStringList coarse = coarsePictures(h().window());
            EXPECT_TRUE(coarse.isEmpty()) << coarse.join('\n').toStdString();
            for (const QString &name : whole) {
                QQuickItem *item = named(name);
                EXPECT_TRUE(item != nullptr && reachableByScrolling(item)) << name.toStdString();
            }
            // On a tablet the content keeps a phone's readable width, centred.
            for (const QString &name : s.size.width() > kReadableWidth ? readable : QStringList()) {
                QQuickItem *item = named(name);
                ASSERT_NE(item, nullptr) << name.toStdString();
                const QRectF rect = item->mapRectToScene(item->boundingRect());
                EXPECT_LE(rect.width(), kReadableWidth) << name.toStdString();
                EXPECT_NEAR(rect.left(), s.size.width() - rect.right(), 2) << name.toStdString();
            }
            for (const auto &[first, second] : apart) {
                QQuickItem *a = named(first);
                QQuickItem *b = named(second);
                EXPECT_TRUE(a != nullptr && b != nullptr && drawnApart(a, b))
                    << first.toStdString() << " and " << second.toStdString();
            }
            if (s.photo != nullptr) {
                h().screenshot(QStringLiteral("sizes/%1_%2@%3x")
                                   .arg(scene, QLatin1String(s.photo))
                                   .arg(ratio));
            }
        }
        h().resizeWindow({390, 844});
    }
};

struct Scene {
    const char *name;
    std::function<bool()> reach;
    QStringList whole = {};
    QList<QPair<QString, QString>> apart = {};
    QStringList readable = {};
};

TEST_F(ScreenSizes, EveryPageAndDialogFitsOrScrolls) {
    const Scene scenes[] = {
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
         [this] { return openPage("assessments") && waitFor(QStringLiteral("assessmentCounter")); },
         {},
         {},
         {QStringLiteral("scaffoldBody")}},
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
         },
         {QStringLiteral("completeCard"), QStringLiteral("completeFrame")},
         {{QStringLiteral("seeAllAssessments"), QStringLiteral("completeFrame")}}},
        {"prescriptions",
         [this] {
             return openPage("prescriptions") && waitFor(QStringLiteral("prescriptionTile:0"));
         }},
        {"prescription",
         [this] {
             return openPage("prescriptions") &&
                    ui().tap(QStringLiteral("prescriptionTile:0"), 15s) &&
                    h().waitForRoute(QStringLiteral("prescription")) &&
                    waitFor(QStringLiteral("videoControlsPlayPause"));
         }},
        {"audio_settings",
         [this] {
             return openPage("prescriptions") &&
                    ui().tap(QStringLiteral("prescriptionTile:0"), 15s) &&
                    h().waitForRoute(QStringLiteral("prescription")) &&
                    ui().tap(QStringLiteral("prescriptionSound"), 15s) &&
                    waitFor(QStringLiteral("audioSettingsConfirm"));
         },
         {},
         {},
         {QStringLiteral("dialogContent")}},
        {"relief_welcome",
         [this] { return openPage("relief", R"("reliefId":4)") && waitFor("reliefGetStarted"); },
         {},
         {},
         {QStringLiteral("reliefScroll")}},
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
         [this] { return openPage("minis") && waitFor("workoutsGrid"); },
         {},
         {},
         {QStringLiteral("workoutsGrid")}},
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
             return openOverview() && ui().tap(QStringLiteral("getStarted")) &&
                    h().waitForRoute("workout-session-screen") &&
                    waitFor(QStringLiteral("workoutSessionPhase"));
         },
         {},
         {},
         {QStringLiteral("sessionPhaseCard")}},
        {"session_leave",
         [this] {
             return openOverview() && ui().tap(QStringLiteral("getStarted")) &&
                    h().waitForRoute("workout-session-screen") &&
                    ui().tap(QStringLiteral("sessionBack")) &&
                    waitFor(QStringLiteral("Leave without finishing?"));
         }},
    };
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.name);
        start({kDemoKey}, {fakeClock()});
        if (!scene.reach()) {
            ADD_FAILURE() << "could not reach " << scene.name;
            continue;
        }
        settle(h());
        walk(QString::fromLatin1(scene.name), scene.whole, scene.apart, scene.readable);
    }
}

// Scrolled to its end on a small phone, a page's scrolling content is drawn
// no higher than the top of its body: it does not run over what lies above.
TEST_F(ScreenSizes, ScrolledContentIsClippedAtTheTopOfTheBody) {
    const std::pair<const char *, const char *> pages[] = {
        {"assessments", "assessmentCounter"},
        {"movement-health-dashboard", "dashboardClose"},
    };
    for (const auto &[page, shown] : pages) {
        SCOPED_TRACE(page);
        start({kDemoKey}, {fakeClock()});
        ASSERT_TRUE(openPage(page) && waitFor(QString::fromLatin1(shown)));
        ASSERT_TRUE(h().resizeWindow({320, 568}));
        settle(h());
        QQuickItem *body = named(QStringLiteral("scaffoldBody"));
        ASSERT_NE(body, nullptr);
        const QList<QQuickItem *> lists =
            itemsBelow(body, [](QQuickItem *item) { return item->inherits("QQuickFlickable"); });
        ASSERT_FALSE(lists.isEmpty());
        QQuickItem *list = lists.first();
        ui().fling(list, QPointF(0, -500));
        ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }));
        ASSERT_GT(list->property("contentY").toReal(), list->property("originY").toReal());
        ui().waitForFrame();
        const qreal top = body->mapToScene(QPointF(0, 0)).y();
        for (QQuickItem *text : itemsBelow(list, [](QQuickItem *item) {
                 return item->inherits("QQuickText") && item->isVisible();
             })) {
            const std::optional<QRectF> part = drawnPart(text);
            if (part) {
                EXPECT_GE(part->top(), top - 1) << UiDriver::textOf(text).toStdString();
            }
        }
        h().screenshot(QStringLiteral("sizes/%1_scrolled").arg(QLatin1String(page)));
    }
}

} // namespace
} // namespace kinu::testing
