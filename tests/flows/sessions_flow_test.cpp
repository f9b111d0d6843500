// The ready-made sessions against the demo backend in the real window: from
// the dashboard into the sessions page with the host's categories, a
// template chosen in a category row, the loading page asking for that
// template and the overview showing it; the grid without categories and a
// host-sent user id fetching anew; the empty message; the placeholder and the
// error screen. With screenshots of each layout.

#include "by_pointer.h"
#include "component_mount.h"
#include "demo_backend_flow.h"
#include "held_answers.h"

#include <demo_backend/demo_backend.h>
#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>

#include <event_loop.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>

#include <algorithm>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// Against the shipped templates: 304 falls into Strength and Core, 307 into
// no category, 301, 302 and 304 are recommended.
const std::string kCategories =
    R"([{"name":"Mobility","tags":["mobility"]},{"name":"Strength","tags":["strength"]},
        {"name":"Core","tags":["core"]},{"name":"Quick resets","tags":["desk","recovery"]}])";

// Common ground of the sessions tests. SetUp starts the demo backend, and a test then calls
// configure() to choose the page, the categories and the user. The other helpers look items up in
// the page on show or read back what the backend was asked.
class SessionsFlow : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // `categories` is pasted as it stands behind its key, so it must be valid JSON. An empty
    // string leaves the "workout_categories" key out of the message altogether, which is how a
    // test asks for the grid layout.
    bool configure(const std::string &startingPage, const std::string &categories,
                   const std::string &userId = "demo-user") {
        return h().configure(hostMessage(
            startingPage, userId,
            categories.empty() ? std::string() : R"("workout_categories":)" + categories));
    }

    // The item named `name` below the item named `within` (the page when empty).
    QQuickItem *itemIn(const QString &within, const QString &name) {
        QQuickItem *root = within.isEmpty() ? h().currentPage() : h().ui().findByObjectName(within);
        // Names are compared whole and the first match is returned. One template can stand in
        // several category rows, as 304 does, so a test that means one particular row has to pass
        // that row as `within`.
        const QList<QQuickItem *> found =
            itemsBelow(root, [&](QQuickItem *item) { return item->objectName() == name; });
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    // Scrolls the sessions list until `item` lies fully in the window.
    void scrollTo(QQuickItem *item) {
        QQuickItem *list = h().ui().findByObjectName(QStringLiteral("sessionsList"));
        ASSERT_NE(list, nullptr);
        // The place is taken relative to the list's visible frame, not to its content, so it
        // already allows for how far the list has been scrolled.
        const QPointF top = item->mapToItem(list, QPointF(0, 0));
        const qreal overflow = top.y() + item->height() - list->height();
        // Scrolls downwards only, and leaves an item that already ends inside the list where it
        // is. With a list 700 high and an item 200 high at 650, the overflow is 150 and contentY
        // grows by 166, which leaves a gap of 16 below the item.
        if (overflow > 0) {
            list->setProperty("contentY", list->property("contentY").toReal() + overflow + 16);
        }
        settle(h());
    }

    // Whether every picture below the page with an address has come (or failed).
    bool picturesSettled() {
        return waitUntil(
            [&] {
                // Collected anew on each poll, so that pictures created while waiting are counted
                // too. With no picture to wait for, all_of holds at once and the wait ends.
                const QList<QQuickItem *> pictures =
                    itemsBelow(h().currentPage(), [](QQuickItem *i) {
                        // An Image without a source stays at status Null, which the check below
                        // does not accept. Counting such pictures would make the wait run into its
                        // 15 s limit.
                        return i->objectName() == QLatin1String("cachedImagePicture") &&
                               !i->property("source").toUrl().isEmpty();
                    });
                return std::all_of(pictures.begin(), pictures.end(), [](QQuickItem *i) {
                    const int status = i->property("status").toInt();
                    return status == 1 || status == 3; // Image.Ready, Image.Error
                });
            },
            15s);
    }

    // The template-list requests so far, as "<user_id> <tags or -> ".
    std::vector<std::string> listRequests() const {
        // Kept in the order the backend reports its requests. A request with tags=recommended from
        // demo-user becomes "demo-user recommended", and one without the parameter becomes
        // "demo-user -". The tests compare the whole list, so an extra, missing or reordered
        // request shows up.
        std::vector<std::string> out;
        for (const auto &r : backend->requests()) {
            if (r.path == "/api/v1/workout_templates/list") {
                const std::string tags =
                    r.query.find("tags=") == std::string::npos ? std::string("-") : r.param("tags");
                out.push_back(r.param("user_id") + " " + tags);
            }
        }
        return out;
    }
};

using SessionsFlowByPointer = ByPointer<SessionsFlow>;
KINU_WITH_EACH_POINTER(SessionsFlowByPointer);

TEST_P(SessionsFlowByPointer, FromTheDashboardATemplateInACategoryRowOpensItsOverview) {
    ASSERT_TRUE(configure("movement-health-dashboard", kCategories));
    ASSERT_TRUE(h().waitForRoute("movement-health-dashboard"));
    settle(h());
    ASSERT_TRUE(h().ui().tap(QStringLiteral("dashboardTile:minis")));
    ASSERT_TRUE(h().waitForRoute("minis"));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("workoutCategories"), 15s));
    settle(h());
    // One load is two requests, first the recommended templates and then all of them. The category
    // rows are sorted out from the second answer, since no request per category may appear here.
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"demo-user recommended", "demo-user -"}));

    // The recommended cards, then the categories with what their tags match.
    for (const char *id : {"301", "302", "304"}) {
        EXPECT_NE(itemIn("recommendedWorkouts", QStringLiteral("recommendedItem:") + id), nullptr)
            << id;
    }
    // Reads the template ids of one row in the order of its items. The 12 characters cut off below
    // are the length of "workoutItem:", so "workoutItem:305" gives "305".
    const auto rowOf = [&](int category) {
        QStringList ids;
        const QList<QQuickItem *> items =
            itemsBelow(itemIn("", QStringLiteral("workoutCategory:%1").arg(category)),
                       [](QQuickItem *i) { return i->objectName().startsWith("workoutItem:"); });
        for (QQuickItem *item : items) {
            ids.push_back(item->objectName().mid(12));
        }
        return ids;
    };
    // A template appears in each row that its tags match: 304 is in both row 1 and row 2. Being
    // recommended does not take it out of the rows either, as 301, 302 and 304 show.
    EXPECT_EQ(rowOf(0), (QStringList{"301", "305"}));
    EXPECT_EQ(rowOf(1), (QStringList{"303", "304", "306"}));
    EXPECT_EQ(rowOf(2), (QStringList{"304"}));
    EXPECT_EQ(rowOf(3), (QStringList{"302"}));
    // Rows are numbered from 0, so the four configured categories end at workoutCategory:3.
    EXPECT_EQ(itemIn("", QStringLiteral("workoutCategory:4")), nullptr);
    EXPECT_EQ(itemIn("", QStringLiteral("workoutItem:307")), nullptr) << "matches no category";
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("workoutsGrid")), nullptr);

    // 305's picture is given relative to the backend: it loads from there.
    QQuickItem *hips =
        itemIn(QStringLiteral("workoutCategory:0"), QStringLiteral("workoutItem:305"));
    ASSERT_NE(hips, nullptr);
    // value(0) gives a null pointer when nothing is found, where first() on an empty list would
    // not be allowed. The assertion that follows can then report the missing picture.
    QQuickItem *picture = itemsBelow(hips, [](QQuickItem *i) {
                              return i->objectName() == QLatin1String("cachedImagePicture");
                          }).value(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("source").toUrl().toString().toStdString(),
              backend->baseUrl() + "/media/workouts/hip_opener.jpg");
    // Status 1 is Image.Ready. Unlike picturesSettled(), this wait does not accept a failed
    // picture: an error would leave it waiting until the limit and fail the test.
    EXPECT_TRUE(waitUntil([&] { return picture->property("status").toInt() == 1; }, 15s))
        << "the picture did not load";
    h().ui().waitForFrame();
    h().screenshot(QStringLiteral("sessions_categories"));

    // The item has to be in view before the tap, and scrollTo() also lets the page settle, so that
    // the card is at rest when it is pressed.
    scrollTo(hips);
    QQuickItem *hipsCard = itemsBelow(hips, [](QQuickItem *i) {
                               return i->objectName() == QLatin1String("workoutItemCard");
                           }).value(0);
    ASSERT_NE(hipsCard, nullptr);
    ASSERT_TRUE(h().ui().tap(hipsCard));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-loading"));
    // The chosen id is checked while the loading page is still up. The same 305 must come back in
    // the path of the request further down.
    EXPECT_EQ(h().container().read(workout::selectedWorkoutIdProvider), 305);
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("building your session")));

    // Moves the fake clock on instead of waiting 2.1 s. This comes after the checks on the loading
    // page, which the overview replaces once the time has passed.
    clock->advance(2100ms);
    ASSERT_TRUE(h().waitForRoute("wrenly-session-overview"));
    // Held in a local so that begin, end and `fetch` all refer to the same list, which also stays
    // alive for the checks below.
    const auto requests = backend->requests();
    const auto fetch = std::find_if(requests.begin(), requests.end(), [](const auto &r) {
        return r.path.find("/generate_workout") != std::string::npos;
    });
    ASSERT_NE(fetch, requests.end());
    EXPECT_EQ(fetch->path, "/api/v1/workout_templates/305/generate_workout");
    EXPECT_EQ(fetch->query, "user_id=demo-user");
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Hip Opener Flow"), 15s));
    EXPECT_EQ(h().depth(), 3) << "dashboard, sessions, overview: the loading page was replaced";
}

TEST_F(SessionsFlow, WithoutCategoriesEveryTemplateIsInTheGridAndANewUserFetchesAgain) {
    ASSERT_TRUE(configure("minis", ""));
    ASSERT_TRUE(h().waitForRoute("minis"));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("workoutsGrid"), 15s));
    settle(h());
    // Only the display differs here: the recommended templates are still requested in this layout,
    // as the request list at the end of the test shows.
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("recommendedWorkouts")), nullptr)
        << "no recommended section in the grid layout";
    EXPECT_EQ(h().ui().findByText(QStringLiteral("Recommended for you")), nullptr);
    QQuickItem *grid = h().ui().findByObjectName(QStringLiteral("workoutsGrid"));
    QList<QQuickItem *> items =
        itemsBelow(grid, [](QQuickItem *i) { return i->objectName().startsWith("workoutItem:"); });
    QStringList ids;
    for (QQuickItem *item : items) {
        ids.push_back(item->objectName().mid(12));
    }
    // Every template the demo backend lists, in its order.
    ASSERT_EQ(ids, (QStringList{"301", "302", "303", "304", "305", "306", "307", "308", "309"}));
    // Two columns filled left to right; each row starts below the taller item
    // of the row before it.
    EXPECT_EQ(items[0]->y(), items[1]->y());
    EXPECT_LT(items[0]->x(), items[1]->x());
    EXPECT_EQ(items[2]->x(), items[0]->x());
    // The third item opens the second row. If the first two are 180 and 210 high, it must start at
    // 234 or lower, 24 being the smallest gap allowed between rows.
    EXPECT_GE(items[2]->y(), std::max(items[0]->height(), items[1]->height()) + 24);
    EXPECT_EQ(items[0]->width(), items[1]->width());
    // Waits so that the screenshot shows no half-loaded picture. A picture that ended in an error
    // counts as settled here.
    EXPECT_TRUE(picturesSettled());
    h().ui().waitForFrame();
    h().screenshot(QStringLiteral("sessions_grid"));

    // The starting page stays the same and only the user changes, so the two further requests must
    // come from the new user id.
    ASSERT_TRUE(configure("minis", "", "another-user"));
    // Two requests for each of the two users make four. The exact comparison follows the wait,
    // because the second pair arrives some time after configure() returns.
    EXPECT_TRUE(waitUntil([&] { return listRequests().size() == 4; }, 15s));
    EXPECT_EQ(listRequests(),
              (std::vector<std::string>{"demo-user recommended", "demo-user -",
                                        "another-user recommended", "another-user -"}));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("workoutsGrid"), 15s));
}

TEST_F(SessionsFlow, ThePlaceholderWhileLoadingAndTheErrorScreenOnAFailure) {
    // The first list request fails, once the placeholder has been seen.
    HeldAnswers held(*backend, "/api/v1/workout_templates/list", {.status = 500});
    // Configured only once `held` is in place. Otherwise the page's first list request could be
    // answered before the placeholder is seen.
    ASSERT_TRUE(configure("minis", kCategories));
    ASSERT_TRUE(h().waitForRoute("minis"));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("sessionsLoading")));
    settle(h());
    h().screenshot(QStringLiteral("sessions_loading"));
    // Until this call the answer is held back, so the placeholder stays up long enough to settle
    // and be photographed. Now the failure with status 500 goes out.
    held.release();
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    // A load that succeeds makes two list requests. A count of one shows that the second is not
    // sent after the first has failed.
    EXPECT_EQ(listRequests().size(), 1u) << "the failed first request ends the load";
}

// A backend without any template.
class NoSessions : public SessionsFlow {
protected:
    // Replaces the base SetUp without calling it, because the backend must start on the changed
    // data. A failed assertion here keeps the test body from running.
    void SetUp() override {
        QFile shipped(QDir(demoDataDir()).filePath(QStringLiteral("workouts.json")));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        boost::json::value workouts = boost::json::parse(shipped.readAll().toStdString());
        // Only the list of templates is emptied. The rest of the shipped file is kept, so the
        // fixture differs from the real data in this one point.
        workouts.as_object()["templates"] = boost::json::array();
        ASSERT_TRUE(writeFixtures(dataDir, QStringLiteral("workouts.json"),
                                  QByteArray::fromStdString(boost::json::serialize(workouts))));
        start({.apiKey = kDemoKey, .dataDir = dataDir.path().toStdString()}, {fakeClock()});
    }

    // A member and not a local of SetUp: QTemporaryDir deletes its directory when it is destroyed,
    // and the backend was started on that path.
    QTemporaryDir dataDir;
};

// Categories are configured here on purpose: with no template to put in them, the page must show
// the message and no recommended section.
TEST_F(NoSessions, ShowTheEmptyMessage) {
    ASSERT_TRUE(configure("minis", kCategories));
    ASSERT_TRUE(h().waitForRoute("minis"));
    // The apostrophe is the typographic one, U+2019. A plain ' in this text would not match.
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("You don\u2019t have any sessions yet!"), 15s));
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("recommendedWorkouts")), nullptr);
    settle(h());
    h().screenshot(QStringLiteral("sessions_empty"));
}

} // namespace
