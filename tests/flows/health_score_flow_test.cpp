// The health score page against the demo backend, opened from the
// dashboard: the short list and "SEE ALL" / "SEE LESS", four flags without
// the button, the ring as drawn at 0, 72 and 100, the loading and error
// layouts, and a new user id from the host; with screenshots of each.

#include "by_pointer.h"
#include "component_mount.h"
#include "held_answers.h"
#include "module_harness.h"

#include <demo_backend/demo_backend.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>

#include <algorithm>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// Drives the health score page in the module's window against a demo backend in this process, and
// checks what is drawn, what was requested and what the host is told. Tests reach the page with a
// host message and a tap on the dashboard tile, then wait for the content, the card and the ring
// to come to rest before reading items or pixels. The lookup helpers search below the current page
// afresh on each call, so they follow navigation and rebuilds. The backend's request record grows
// through a test until it is reset, and the checks on request counts depend on that.
const std::string kKey = "demo-key";
const char *kScorePath = "/api/v1/movement_health/score";
const char *kFlagsPath = "/api/v1/body_segments/user_body_flags";

// GoogleTest builds a new fixture for each test, so backend, module and request record start fresh
// there. Within one test they are shared, which is why tests that loop over cases go back to the
// dashboard at the end of each case.
class HealthScore : public ::testing::Test {
protected:
    HealthScore()
        : backend(demo::Options{kKey}) {
        backend.start();
    }

    // The message is joined from plain strings without JSON escaping, so `userId` must not contain
    // quotes or backslashes. The backend has to be started by now, since its base URL goes into
    // the message; the constructor sees to that.
    std::string keys(const std::string &userId) {
        return R"({"startingPage":"movement-health-dashboard","apiKey":")" + kKey +
               R"(","userId":")" + userId + R"(","apiBaseUrl":")" + backend.baseUrl() + R"("})";
    }

    // The dashboard for `userId`, then a tap on its health score tile.
    bool openFromDashboard(const std::string &userId) {
        if (!h.configure(keys(userId)) || !h.waitForRoute("movement-health-dashboard")) {
            return false;
        }
        // The tile is let come to rest first, so that the tap lands on it and not where it was a
        // moment earlier.
        settle(h);
        return h.ui().tap(QStringLiteral("dashboardTile:health-score")) &&
               h.waitForRoute("health-score");
    }

    // Waits for the loaded page with its ring at rest.
    bool loaded() {
        // The content can appear only after the backend's answers, hence the longer limit here;
        // the checks after it concern layout and animation alone.
        if (!h.ui().waitForItem(QStringLiteral("healthScoreContent"), 15s)) {
            return false;
        }
        settle(h); // the push transition is over
        return h.ui().waitFor([&] { return restsAfterResize() && ringAtRest(); });
    }

    // Returns the first match below the current page, or null. A page lying under it on the stack
    // is not searched, so an equal name there cannot be picked up by mistake.
    QQuickItem *item(const QString &objectName) {
        const QList<QQuickItem *> found = itemsBelow(
            h.currentPage(), [&](QQuickItem *i) { return i->objectName() == objectName; });
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    // The comparison is exact on purpose: a ring showing 71.9 on its way to 72 still counts as
    // moving. A ring that does not exist yet gives false, so a surrounding wait goes on instead of
    // failing.
    bool ringAtRest() {
        QQuickItem *ring = item(QStringLiteral("healthScoreRing"));
        return ring != nullptr &&
               ring->property("shownValue").toDouble() == ring->property("value").toDouble();
    }

    // The card has reached the size of the current "expanded".
    bool restsAfterResize() {
        // The expected size follows the button's label: 200 by 180 when it reads "SEE LESS",
        // otherwise 275 by 235. A page with four flags has no button and is therefore measured
        // against the larger card.
        QQuickItem *card = item(QStringLiteral("healthScoreCard"));
        if (card == nullptr) {
            return false;
        }
        const bool expanded = isExpanded();
        return card->width() == (expanded ? 200 : 275) && card->height() == (expanded ? 180 : 235);
    }

    // The state is read from the label the user sees. Without a button the answer is false, the
    // same as for the short list.
    bool isExpanded() {
        QQuickItem *button = item(QStringLiteral("healthScoreSeeAll"));
        return button != nullptr && UiDriver::textOf(button) == QLatin1String("SEE LESS");
    }

    // The listed flags top to bottom: "label status-colour".
    QStringList rows() {
        QList<QQuickItem *> found = itemsBelow(h.currentPage(), [](QQuickItem *i) {
            return i->objectName().startsWith(QLatin1String("bodyFlag:"));
        });
        // Sorted by position in the scene, so the result is the order on screen whatever order the
        // item tree has.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        QStringList out;
        for (QQuickItem *row : found) {
            const QList<QQuickItem *> square = itemsBelow(row, [](QQuickItem *i) {
                return i->objectName() == QLatin1String("bodyFlagStatusSquare");
            });
            // A row reads like "Hips #fff05449", the colour with its alpha first. A row without a
            // status square gets "?", which makes the list comparison fail with a readable
            // difference.
            out.push_back(row->property("label").toString() + QLatin1Char(' ') +
                          (square.isEmpty()
                               ? QStringLiteral("?")
                               : square.constFirst()->property("color").value<QColor>().name(
                                     QColor::HexArgb)));
        }
        return out;
    }

    // A header folded to height 0 counts as not shown, even while its item still exists and is
    // visible.
    bool headerShown() {
        QQuickItem *header = item(QStringLiteral("healthScoreHeader"));
        return header != nullptr && header->isVisible() && header->height() > 0;
    }

    bool seeAllShown() {
        QQuickItem *button = item(QStringLiteral("healthScoreSeeAll"));
        return button != nullptr && h.ui().isOnScreen(button);
    }

    // Whether the ring is drawn filled at its bottom (6 o'clock, a quarter
    // of the way round from its start at 3 o'clock) and at its top (three
    // quarters), read from the window's pixels.
    std::pair<bool, bool> ringFilledAtBottomAndTop() {
        // The picture is taken after a fresh frame, so it shows the ring's present value. Callers
        // must have waited for the ring to rest, as it is used here without a null check.
        h.ui().waitForFrame();
        QQuickItem *ring = item(QStringLiteral("healthScoreRing"));
        const QImage image = h.window()->grabWindow();
        const double stroke = ring->property("strokeWidth").toDouble();
        // Samples the middle of the stroke, half its width in from the edge. With a ring 130 high
        // and a stroke of 24 that is y = 118 at the bottom and y = 12 at the top.
        auto filled = [&](double y) {
            const QPointF p = ring->mapToScene({ring->width() / 2, y});
            const QColor c = image.pixelColor(p.toPoint());
            // Navy at 10% on white keeps at least 0.9 * 255, about 229, of blue, so a limit of 150
            // separates the two clearly.
            return c.blue() < 150; // navy; the empty part is navy at 10% on white
        };
        return {filled(ring->height() - stroke / 2), filled(stroke / 2)};
    }

    // Gives path and query of the two health requests in the order recorded; whatever else the
    // module asked for, such as for the dashboard, is left out.
    std::vector<std::string> healthRequests() {
        std::vector<std::string> out;
        for (const auto &r : backend.requests()) {
            if (r.path == kScorePath || r.path == kFlagsPath) {
                out.push_back(r.path + "?" + r.query);
            }
        }
        return out;
    }

    // Declared before the harness, so it is destroyed after it: the module is gone before the
    // backend it talks to.
    demo::DemoBackend backend;
    ModuleHarness h;
};

using HealthScoreByPointer = ByPointer<HealthScore>;
KINU_WITH_EACH_POINTER(HealthScoreByPointer);

TEST_P(HealthScoreByPointer, SixFlagsShowThreeUntilSeeAllAndBackWithSeeLess) {
    ASSERT_TRUE(openFromDashboard("demo-user"));
    ASSERT_TRUE(loaded());
    // The order matters too: the score is asked for first and the flags second, once each.
    EXPECT_EQ(healthRequests(),
              (std::vector<std::string>{std::string(kScorePath) + "?user_id=demo-user",
                                        std::string(kFlagsPath) + "?user_id=demo-user"}));
    EXPECT_EQ(UiDriver::textOf(item("healthScoreValue")), "72");
    EXPECT_TRUE(h.ui().find("/100") != nullptr);
    EXPECT_TRUE(headerShown());
    EXPECT_TRUE(h.ui().waitForItem("Health Score"));
    const QStringList shortList{"Hips #fff05449", "Thoracic Spine #fff1e643", "Ankles #ff38bfa7"};
    EXPECT_EQ(rows(), shortList);
    ASSERT_TRUE(seeAllShown());
    EXPECT_EQ(UiDriver::textOf(item("healthScoreSeeAll")), "SEE ALL");
    // Bottom is a quarter of the way round and top three quarters: 72 is past 25 but short of 75,
    // so just the bottom is filled.
    EXPECT_EQ(ringFilledAtBottomAndTop(), std::make_pair(true, false)) << "72 of 100";
    h.screenshot("health_score_short");

    ASSERT_TRUE(h.ui().tap(QStringLiteral("healthScoreSeeAll")));
    ASSERT_TRUE(h.ui().waitFor([&] { return rows().size() == 6 && !headerShown(); }));
    // The rows and header can change before the card has finished resizing, so the size is waited
    // for separately before the ring is measured.
    ASSERT_TRUE(h.ui().waitFor([&] { return restsAfterResize(); }));
    const QStringList fullList =
        shortList + QStringList{"Wrists #ff000000", "Shoulders #fff1e643", "Neck #ff38bfa7"};
    EXPECT_EQ(rows(), fullList) << "\"red\" in lower case is drawn black";
    EXPECT_EQ(UiDriver::textOf(item("healthScoreSeeAll")), "SEE LESS");
    EXPECT_EQ(item("healthScoreRing")->width(), 130);
    EXPECT_EQ(item("healthScoreRing")->property("strokeWidth").toDouble(), 24);
    h.screenshot("health_score_expanded");

    ASSERT_TRUE(h.ui().tap(QStringLiteral("healthScoreSeeAll")));
    ASSERT_TRUE(h.ui().waitFor([&] { return rows().size() == 3 && headerShown(); }));
    ASSERT_TRUE(h.ui().waitFor([&] { return restsAfterResize(); }));
    EXPECT_EQ(rows(), shortList);
    EXPECT_EQ(UiDriver::textOf(item("healthScoreSeeAll")), "SEE ALL");
    EXPECT_EQ(item("healthScoreRing")->width(), 180);
    EXPECT_EQ(healthRequests().size(), 2u) << "expanding fetches nothing";
}

TEST_F(HealthScore, AnAssistiveTechnologyReadsAndPressesTheButton) {
    QAccessible::setActive(true);
    ASSERT_TRUE(openFromDashboard("demo-user"));
    ASSERT_TRUE(loaded());
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(item("healthScoreSeeAll"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "SEE ALL");
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(h.ui().waitFor([&] { return rows().size() == 6; }));
    // The interface obtained before the press now gives the new label, so an assistive technology
    // need not look the button up again.
    EXPECT_EQ(button->text(QAccessible::Name), "SEE LESS");
    QAccessible::setActive(false);
}

TEST_F(HealthScore, RingAtTheEndsOfTheScale) {
    const struct {
        const char *user, *score;
        std::size_t rows;
        bool button;
        // Bottom, then top: a score of 0 reaches neither the quarter nor the three-quarter point,
        // and 100 passes both.
        std::pair<bool, bool> filled;
        const char *screenshot;
    } cases[] = {
        // No score yet (null): 0 and an empty ring; four flags, all listed.
        {"new-user", "0", 4, false, {false, false}, "health_score_zero"},
        {"athlete-user", "100", 3, true, {true, true}, "health_score_full"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        ASSERT_TRUE(openFromDashboard(c.user));
        ASSERT_TRUE(loaded());
        EXPECT_EQ(UiDriver::textOf(item("healthScoreValue")), c.score);
        EXPECT_EQ(static_cast<std::size_t>(rows().size()), c.rows);
        EXPECT_EQ(seeAllShown(), c.button);
        EXPECT_EQ(ringFilledAtBottomAndTop(), c.filled);
        h.screenshot(c.screenshot);
        // The next case opens the page from the dashboard again, so this one has to leave it
        // first.
        ASSERT_TRUE(h.ui().tap(QStringLiteral("stackScaffoldBack")));
        ASSERT_TRUE(h.waitForRoute("movement-health-dashboard"));
    }
}

TEST_F(HealthScore, LoadingThenContent) {
    // The hold must be in place before the page is opened, or the score could be answered before
    // the loading state is seen.
    HeldAnswers held(backend, kScorePath);
    ASSERT_TRUE(openFromDashboard("demo-user"));
    ASSERT_TRUE(h.ui().waitForItem(QStringLiteral("healthScoreLoading")));
    settle(h);
    ASSERT_TRUE(h.ui().find(QStringLiteral("healthScoreLoading")) != nullptr);
    h.screenshot("health_score_loading");
    held.release();
    EXPECT_TRUE(loaded());
}

// Each failure shows the error screen, and the host hears its kind with a
// message that carries neither the key nor the backend's body.
TEST_F(HealthScore, EitherFailureShowsTheErrorScreen) {
    const struct {
        const char *path;
        demo::Fault fault;
        // The number of health requests expected. The flags are asked for after the score has
        // arrived, so a failing score leaves 1 request and failing flags leave 2.
        std::size_t requests;
        const char *kind;
    } cases[] = {
        // "success": false with a message, as a 200.
        {kScorePath, {.status = 200}, 1, "backend-status"},
        {kFlagsPath, {.malformedBody = true}, 2, "unreadable-answer"},
        {kScorePath, {.status = 500}, 1, "backend-status"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        backend.clearFaults();
        // Empties the request record, so the count below covers this case alone.
        backend.reset();
        backend.setFault(c.path, c.fault);
        // With nothing stored by the case before, as on a first visit.
        ASSERT_TRUE(h.clearUserData("demo-user"));
        // The harness keeps the host calls of earlier cases, so their number is noted and skipped
        // when this case's single report is picked out.
        const qsizetype callsBefore = h.host().hostCalls().size();
        ASSERT_TRUE(openFromDashboard("demo-user"));
        ASSERT_TRUE(h.ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
        settle(h);
        EXPECT_EQ(item(QStringLiteral("healthScoreContent")), nullptr);
        EXPECT_EQ(h.ui().find(QStringLiteral("Injected fault")), nullptr) << "no message shown";
        EXPECT_EQ(healthRequests().size(), c.requests);
        // True for the first case alone: the second makes 2 requests and the third has status 500.
        // One picture is enough, since the same error screen is expected in each.
        if (c.requests == 1 && c.fault.status == 200) {
            h.screenshot("health_score_error");
        }
        const QList<MethodCall> calls = h.host().hostCalls().mid(callsBefore);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].method, QStringLiteral("reportError"));
        EXPECT_EQ(calls[0].arguments.at("kind"), c.kind);
        const std::string message(calls[0].arguments.at("message").as_string());
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find(kKey), std::string::npos) << message;
        // An opening brace would mean that a JSON body had been copied into the message.
        EXPECT_EQ(message.find("{"), std::string::npos) << message;
        ASSERT_TRUE(h.ui().tap(QStringLiteral("errorGoBack")));
        ASSERT_TRUE(h.waitForRoute("movement-health-dashboard"));
    }
}

TEST_F(HealthScore, ANewUserIdFromTheHostRebuildsThePage) {
    ASSERT_TRUE(openFromDashboard("demo-user"));
    ASSERT_TRUE(loaded());
    ASSERT_EQ(rows().size(), 3);
    QQuickItem *page = h.currentPage();
    ASSERT_TRUE(h.configure(keys("new-user")));
    // Score and flags arrive in separate answers, so both are waited for together; "0" by itself
    // could appear while the former user's rows are still listed.
    ASSERT_TRUE(h.ui().waitFor([&] {
        QQuickItem *value = item(QStringLiteral("healthScoreValue"));
        return value != nullptr && UiDriver::textOf(value) == QLatin1String("0") &&
               rows().size() == 4;
    }));
    EXPECT_EQ(h.currentPage(), page) << "the same page, with the new user's data";
    EXPECT_FALSE(seeAllShown());
    EXPECT_EQ(healthRequests().back(), std::string(kFlagsPath) + "?user_id=new-user");
}

} // namespace
