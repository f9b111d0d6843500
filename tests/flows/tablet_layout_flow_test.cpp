// On a tablet (820 × 1180) the pages keep a phone's readable width, centred,
// their tiles take more columns where the width gives them room, and videos
// stay the size they have on a phone; on a phone (390 × 844) the same pages
// keep one column. Each page is reached as a user reaches it, in the real
// window against the demo backend on a fake clock, and photographed at both
// sizes into test-out/tablet/.

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <features/workout/presentation/workout_exercise/session_exercises_page_model.h>
#include <features/workout/presentation/workout_exercise/workout_session_exercise_state.h>
#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/video_controller.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cmath>
#include <functional>
#include <set>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;
using Screen = SessionExercisesPageModel::Screen;

namespace {

constexpr QSize kTablet{820, 1180};
constexpr QSize kPhone{390, 844};
// The widest a page's content grows, and a video on a tablet.
constexpr qreal kReadableWidth = 600;
constexpr qreal kPhoneVideoWidth = 375;
constexpr qint64 kSampler = 308;
const char *const kCategories =
    R"([{"name":"Mobility","tags":["mobility"]},{"name":"Strength","tags":["strength"]}])";

// The visible items of the current page whose names begin with `prefix`, laid
// out in columns: how many columns at each size (0: not counted), and on a
// tablet all of them together within the readable width, centred unless
// they line up with the page's left edge (rows that scroll sideways).
struct Tiles {
    const char *prefix;
    int tabletColumns;
    int phoneColumns;
    bool centred = true;
};

struct Stop {
    const char *name;
    std::function<bool()> reach;
    std::vector<Tiles> tiles;
    // Videos (by name) no wider on a tablet than on a phone, centred.
    QStringList videos = {};
};

class TabletLayout : public DemoBackendFlow {
protected:
    bool openPage(const std::string &startingPage, const std::string &extra = {}) {
        start({kDemoKey}, {fakeClock()});
        return h().configure(hostMessage(startingPage, "tablet-user", extra)) &&
               h().waitForRoute(QString::fromStdString(startingPage));
    }

    bool waitFor(const QString &item) { return ui().waitForItem(item, 15s); }

    QList<QQuickItem *> shown(const QString &prefix) {
        return itemsBelow(h().currentPage(), [&](QQuickItem *item) {
            if (!item->objectName().startsWith(prefix) || !item->isVisible()) {
                return false;
            }
            // A screen replaced a moment ago may still be there, hidden.
            for (QQuickItem *up = item; up != nullptr; up = up->parentItem()) {
                if (!up->isVisible() || up->opacity() <= 0) {
                    return false;
                }
            }
            return true;
        });
    }

    // Opens the builder's first question and waits for its choices.
    bool openFirstQuestion() {
        const QList<QQuickItem *> headers =
            itemsBelow(ui().findByObjectName(QStringLiteral("question-0")), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("expandedTileHeader");
            });
        return !headers.isEmpty() && ui().tap(headers.constFirst()) &&
               waitFor(QStringLiteral("choice-0-0"));
    }

    SessionExercisesPageModel *session() {
        const QList<SessionExercisesPageModel *> found =
            h().currentPage()->findChildren<SessionExercisesPageModel *>();
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    // The running sampler, moved on by its own next controls until `screen`
    // is shown (with its video playing, on the exercise screen).
    bool runSessionTo(Screen screen) {
        if (!openPage("workout") || !waitFor(QStringLiteral("question-0"))) {
            return false;
        }
        h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(kSampler);
        h().module().navigator()->push(Routes::sessionLoadingRoute());
        if (!h().waitForRoute("wrenly-session-loading")) {
            return false;
        }
        nextTurn();
        clock->advance(2100ms, 100ms);
        if (!h().waitForRoute("wrenly-session-overview") ||
            !waitFor(QStringLiteral("sessionOverviewName")) ||
            !ui().tap(QStringLiteral("getStarted")) ||
            !h().waitForRoute("workout-session-screen")) {
            return false;
        }
        for (int step = 0; step < 20; ++step) {
            SessionExercisesPageModel *model = session();
            if (model == nullptr) {
                return false;
            }
            WorkoutSessionExerciseState *exercise = nullptr;
            if (model->screen() == Screen::Exercise) {
                waitUntil(
                    [&] {
                        for (QQuickItem *item : shown(QStringLiteral("workoutSessionExercise"))) {
                            auto *state = qobject_cast<WorkoutSessionExerciseState *>(
                                item->property("player").value<QObject *>());
                            if (state != nullptr && state->generation() == model->generation() &&
                                state->run() != nullptr && state->videoInitialized()) {
                                exercise = state;
                            }
                        }
                        return exercise != nullptr;
                    },
                    15s);
                if (exercise == nullptr) {
                    return false;
                }
            }
            if (model->screen() == screen) {
                return exercise == nullptr ||
                       waitUntil([&] { return exercise->run()->video()->framesShown() > 0; }, 10s);
            }
            const int generation = model->generation();
            if (exercise != nullptr) {
                exercise->nextTapped();
            } else {
                model->next(generation);
            }
            if (!waitUntil([&] { return model->generation() != generation; }, 5s)) {
                return false;
            }
            settle(h());
        }
        return false;
    }

    // Shows the stop at `size` and checks its tiles and videos there.
    void check(const Stop &stop, QSize size) {
        const bool tablet = size.width() > kReadableWidth;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        ASSERT_TRUE(h().resizeWindow(size));
        settle(h());
        // Animations that follow a size (a list re-laying its rows) come to rest.
        waitUntil([] { return false; }, 300ms);
        ui().waitForFrame();
        for (const Tiles &tiles : stop.tiles) {
            SCOPED_TRACE(tiles.prefix);
            const QList<QQuickItem *> items = shown(QLatin1String(tiles.prefix));
            ASSERT_FALSE(items.isEmpty());
            QRectF all;
            std::set<long> lefts;
            for (QQuickItem *item : items) {
                // The item's own box: a text's box is as wide as its lines may run.
                const QRectF rect =
                    item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                all |= rect;
                lefts.insert(std::lround(rect.left()));
            }
            if (tablet) {
                EXPECT_LE(all.width(), kReadableWidth);
                if (tiles.centred) {
                    EXPECT_NEAR(all.left(), size.width() - all.right(), 2);
                } else {
                    EXPECT_GE(all.left(), (size.width() - kReadableWidth) / 2);
                }
            }
            const int columns = tablet ? tiles.tabletColumns : tiles.phoneColumns;
            if (columns > 0) {
                EXPECT_EQ(int(lefts.size()), columns);
            }
        }
        for (const QString &name : stop.videos) {
            SCOPED_TRACE(name.toStdString());
            const QList<QQuickItem *> items = shown(name);
            ASSERT_FALSE(items.isEmpty());
            const QRectF rect = items.first()->mapRectToScene(items.first()->boundingRect());
            EXPECT_GT(rect.width(), 0);
            EXPECT_LE(rect.width(), kPhoneVideoWidth);
            EXPECT_NEAR(rect.left(), size.width() - rect.right(), 2);
        }
        h().screenshot(QStringLiteral("tablet/%1_%2")
                           .arg(QLatin1String(stop.name), tablet ? "tablet" : "phone"));
    }
};

TEST_F(TabletLayout, PagesKeepAReadableWidthAndTakeMoreColumnsOnATablet) {
    const Stop stops[] = {
        // The two picture tiles side by side.
        {"directory",
         [this] {
             return openPage("directory") && waitFor(QStringLiteral("directoryPrescriptions"));
         },
         {{"directory", 2, 1}}},
        // The feature tiles two by two.
        {"dashboard",
         [this] {
             return openPage("movement-health-dashboard") &&
                    waitFor(QStringLiteral("dashboardTile:health-score"));
         },
         {{"dashboardTile:", 2, 1}}},
        // A list of rows to read down stays one column, at the readable width.
        {"assessments",
         [this] { return openPage("assessments") && waitFor(QStringLiteral("assessmentCounter")); },
         {{"assessmentsList", 1, 1}}},
        // Each section's row scrolls sideways under its heading, as on a phone.
        {"prescriptions",
         [this] {
             return openPage("prescriptions") && waitFor(QStringLiteral("prescriptionTile:0"));
         },
         {{"prescriptionTile:", 0, 0, false}}},
        // The builder's first question open: its choices wrap into as many
        // columns as the readable width holds.
        {"builder_choices",
         [this] {
             return openPage("workout") && waitFor(QStringLiteral("question-0")) &&
                    openFirstQuestion();
         },
         {{"choice-0-", 0, 0, false}}},
        // Each category's row scrolls sideways under its name, as on a phone.
        {"sessions_categories",
         [this] {
             return openPage("minis", R"("workout_categories":)" + std::string(kCategories)) &&
                    waitFor(QStringLiteral("workoutCategory:0"));
         },
         {{"workoutCategory:", 0, 0}}},
        {"session_coming_up",
         [this] { return runSessionTo(Screen::ComingUp); },
         {{"sessionComingUp", 0, 0}, {"sessionCountdown", 0, 0}},
         {QStringLiteral("sessionComingUpVideo")}},
        {"session_exercise",
         [this] { return runSessionTo(Screen::Exercise); },
         {{"sessionExercise", 0, 0}},
         {QStringLiteral("sessionExerciseVideo")}},
        // The summary rows under the card, one column at the readable width.
        {"session_complete",
         [this] { return runSessionTo(Screen::Complete); },
         {{"sessionComplete", 0, 0}, {"sessionCompleteTile:", 1, 1}}},
    };
    for (const Stop &stop : stops) {
        SCOPED_TRACE(stop.name);
        if (!stop.reach()) {
            ADD_FAILURE() << "could not reach " << stop.name;
            continue;
        }
        settle(h());
        check(stop, kTablet);
        check(stop, kPhone);
    }
}

} // namespace
