// The two hub pages as the host configures them: the dashboard's tiles and
// its close button, the directory's picture tiles, the pages they open and
// the way back, their shadows, and what an assistive technology sees and
// presses on them.

#include "accessibility_audit.h"
#include "by_pointer.h"
#include "component_mount.h"
#include "module_harness.h"

#include <demo_backend/demo_backend.h>
#include <persistence/usage_data_manager.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cstdlib>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// Checks the dashboard and the directory from the host's JSON message through to what is drawn,
// tapped and offered to an assistive technology. Tests configure a module, wait for the route and
// let the page settle before they measure or press anything. Loops over cases build a new harness
// for each case, so no page or setting carries over. Following tiles to loaded pages needs the
// demo backend; the other tests run without one. When `items` is null the `dashboard_items` key is
// left out altogether, which differs from sending an empty list.
bool openDashboard(ModuleHarness &h, const char *items) {
    std::string message = R"({"startingPage":"movement-health-dashboard")";
    if (items != nullptr) {
        message += std::string(R"(,"dashboard_items":)") + items;
    }
    message += "}";
    if (!h.configure(message) || !h.waitForRoute("movement-health-dashboard")) {
        return false;
    }
    settle(h);
    return true;
}

// The dashboard tiles on screen, top to bottom, by item name.
QStringList shownTiles(ModuleHarness &h) {
    // Tiles that exist but are not on screen are left out, so callers compare what a user could
    // see, not what the page has created.
    QList<QQuickItem *> tiles = itemsBelow(h.currentPage(), [&](QQuickItem *item) {
        return item->objectName().startsWith(QLatin1String("dashboardTile:")) &&
               h.ui().isOnScreen(item);
    });
    // Sorted by height in the scene, since the order of the item tree need not be the order on
    // screen.
    std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
    });
    QStringList names;
    for (QQuickItem *tile : tiles) {
        // Cuts the prefix off, so "dashboardTile:minis" becomes "minis", the name the host uses in
        // its list.
        names.push_back(tile->objectName().mid(QStringLiteral("dashboardTile:").size()));
    }
    return names;
}

TEST(HubPagesFlow, DashboardShowsTheChosenTilesInTableOrder) {
    const QStringList all{"assessments", "prescriptions", "workout", "minis", "health-score"};
    // The list chooses tiles but does not order them. In the third case "minis" is sent twice and
    // before "workout", and "bogus" names no tile: the result is workout, then minis, each once.
    // An empty list shows no tiles, while no list at all shows all five.
    struct Case {
        const char *items; // null: not sent
        QStringList tiles;
        const char *screenshot;
    } cases[] = {
        {R"(["health-score","assessments"])", {"assessments", "health-score"}, "dashboard_two"},
        {"[]", {}, "dashboard_empty"},
        {R"(["minis","bogus","minis","workout"])", {"workout", "minis"}, nullptr},
        {nullptr, all, "dashboard"},
    };
    for (const Case &c : cases) {
        // The null case gets a text of its own, because a null pointer cannot be used as a trace
        // message.
        SCOPED_TRACE(c.items != nullptr ? c.items : "no dashboard_items");
        ModuleHarness h;
        ASSERT_TRUE(openDashboard(h, c.items));
        EXPECT_TRUE(h.ui().waitForItem("Movement\nHealth Dashboard"));
        EXPECT_TRUE(h.ui().waitForItem("dashboardClose"));
        EXPECT_EQ(shownTiles(h), c.tiles);
        if (c.screenshot != nullptr) {
            h.screenshot(QString::fromLatin1(c.screenshot));
        }
    }
}

TEST(HubPagesFlow, DashboardFollowsANewTileListWithoutANewPage) {
    ModuleHarness h;
    ASSERT_TRUE(openDashboard(h, R"(["minis"])"));
    // The page is remembered by its address, to tell an update in place from a new page that looks
    // the same. The new list is sent in reverse of the table order and must still be shown in
    // table order.
    QQuickItem *page = h.currentPage();
    ASSERT_TRUE(h.configure(
        R"({"startingPage":"movement-health-dashboard","dashboard_items":["prescriptions","assessments"]})"));
    EXPECT_TRUE(waitUntil([&] {
        return shownTiles(h) == QStringList{"assessments", "prescriptions"};
    }));
    EXPECT_EQ(h.currentPage(), page);
}

TEST(HubPagesFlow, DashboardCloseReturnsTheCountersAndDismisses) {
    ModuleHarness h;
    ASSERT_TRUE(openDashboard(h, "[]"));
    // The counters are raised directly in the module's own container, so no assessment or workout
    // has to be played through and no tile is needed.
    auto &usage = h.container().read(usageDataManagerProvider.notifier());
    usage.incrementAssessmentsStarted();
    usage.incrementWorkoutsCompleted();
    usage.incrementWorkoutsCompleted();
    ASSERT_TRUE(h.ui().tap("dashboardClose"));
    // Dismissal is waited for first; by then the result must already have reached the host, as
    // exactly one call.
    ASSERT_TRUE(waitUntil([&] { return h.platform().dismissed == 1; }));
    ASSERT_EQ(h.host().hostCalls().size(), 1);
    EXPECT_EQ(h.host().hostCalls()[0].method, "receiveResult");
    // The result is one JSON string compared as a whole, so the order of its keys counts as well,
    // and counters never raised are sent as 0.
    EXPECT_EQ(
        std::string(h.host().hostCalls()[0].arguments.as_string()),
        R"({"assessmentsStarted":1,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":2})");
}

// Each tile opens its page against the demo backend: the route is the
// current one, the page has loaded its own content (its title), and its back
// button returns to the hub page, which is again the only page.
class HubPagesByPointer : public ::testing::TestWithParam<UiDriver::Pointer> {};
KINU_WITH_EACH_POINTER(HubPagesByPointer);

TEST_P(HubPagesByPointer, TilesOpenTheirPagesAndComeBack) {
    const std::string key = "demo-key";
    // One backend serves all the cases. It is declared outside the loop, so it outlives each
    // module that talks to it.
    demo::DemoBackend backend(demo::Options{key});
    backend.start();
    struct Case {
        const char *page;  // starting page
        const char *tile;  // what is tapped
        const char *route; // the page it opens
        const char *title; // the opened page's first item
    } cases[] = {
        {"movement-health-dashboard", "dashboardTile:assessments", "assessments",
         "assessmentsTitle"},
        {"movement-health-dashboard", "dashboardTile:prescriptions", "prescriptions",
         "prescriptionsTitle"},
        {"movement-health-dashboard", "dashboardTile:workout", "workout", "sessionBuilderTitle"},
        {"movement-health-dashboard", "dashboardTile:minis", "minis", "sessionsTitle"},
        {"movement-health-dashboard", "dashboardTile:health-score", "health-score",
         "healthScoreTitle"},
        {"directory", "directoryAssessments", "assessments", "assessmentsTitle"},
        {"directory", "directoryPrescriptions", "prescriptions", "prescriptionsTitle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tile);
        ModuleHarness h;
        // Set before the first tap, so that the way in and the way back both use the pointer under
        // test.
        h.ui().setPointer(GetParam());
        ASSERT_TRUE(h.configure(std::string(R"({"startingPage":")") + c.page + R"(","apiKey":")" +
                                key + R"(","userId":"tile-user",)" + R"("apiBaseUrl":")" +
                                backend.baseUrl() + R"("})"));
        ASSERT_TRUE(h.waitForRoute(QString::fromLatin1(c.page)));
        settle(h);
        // Kept so that the end of the case can show that going back uncovers the same page and
        // does not build another.
        QQuickItem *hub = h.currentPage();
        ASSERT_TRUE(h.ui().tap(QString::fromLatin1(c.tile)));
        ASSERT_TRUE(h.waitForRoute(QString::fromLatin1(c.route)));
        EXPECT_EQ(h.depth(), 2);
        EXPECT_TRUE(h.ui().waitForItem(QString::fromLatin1(c.title), 15s));
        // Counts the title below the current page itself: it has to belong to the page just
        // opened, and be there exactly once.
        EXPECT_EQ(itemsBelow(h.currentPage(),
                             [&](QQuickItem *item) {
                                 return item->objectName() == QLatin1String(c.title);
                             })
                      .size(),
                  1);
        settle(h); // the push transition is over
        // Tapping while the page still slides could miss the button, hence the settling before it.
        // Afterwards the depth must be down from 2 to 1.
        ASSERT_TRUE(h.ui().tap(QStringLiteral("Back")));
        EXPECT_TRUE(h.waitForRoute(QString::fromLatin1(c.page)));
        EXPECT_EQ(h.currentPage(), hub);
        EXPECT_EQ(h.depth(), 1);
    }
}

TEST(HubPagesFlow, HideDropShadowLeavesNoShadowOnEitherPage) {
    for (const char *page : {"directory", "movement-health-dashboard"}) {
        SCOPED_TRACE(page);
        ModuleHarness h;
        ASSERT_TRUE(h.configure(std::string(R"({"startingPage":")") + page + R"("})"));
        ASSERT_TRUE(h.waitForRoute(QString::fromLatin1(page)));
        settle(h);
        // Shows that there are shadows to lose; without this, a page that never drew one would
        // pass the check below.
        EXPECT_FALSE(drawnShadows(h.currentPage()).isEmpty());
        // The same starting page is sent again with the theme added, so the change has to reach a
        // page that is already open.
        ASSERT_TRUE(h.configure(std::string(R"({"startingPage":")") + page +
                                R"(","theme":{"colors":{"hide_drop_shadow":true}}})"));
        EXPECT_TRUE(waitUntil([&] { return drawnShadows(h.currentPage()).isEmpty(); }))
            << drawnShadows(h.currentPage()).size() << " shadows left";
        h.screenshot(QString::fromLatin1(page) + QStringLiteral("_no_shadow"));
    }
}

TEST(HubPagesFlow, DirectoryLayout) {
    ModuleHarness h;
    // No message is sent here: the directory is the page the module shows before the host has
    // configured anything.
    ASSERT_TRUE(h.waitForRoute("directory"));
    settle(h);
    for (const char *text :
         {"Test your moves", "Assessments", "Improve your moves", "Prescriptions", "Powered by"}) {
        EXPECT_TRUE(h.ui().waitForItem(QString::fromLatin1(text))) << text;
    }
    QQuickItem *first = h.ui().find("directoryAssessments");
    QQuickItem *second = h.ui().find("directoryPrescriptions");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width(), 264); // 260 and 2 of margin on each side
    EXPECT_EQ(first->height(), 224);
    // Compares the middle of the tile with the middle of the window. In a window 400 wide, a tile
    // of 264 starts at 68, and 68 + 132 gives 200.
    EXPECT_EQ(first->mapToScene(QPointF(first->width() / 2, 0)).x(), h.window()->width() / 2.0);
    EXPECT_LT(first->mapToScene(QPointF(0, 0)).y(), second->mapToScene(QPointF(0, 0)).y());
    h.screenshot("directory");
}

// The directory's app bar follows the host's app-bar mode: its gradient with
// the white logo, or, transparent, the white page beneath it with the logo in
// the primary colour.
TEST(HubPagesFlow, DirectoryAppBarFollowsTheAppBarMode) {
    ModuleHarness h;
    ASSERT_TRUE(h.waitForRoute("directory"));
    settle(h);
    // Pixels of the logo's box (in the middle of the 56 high bar) of a colour close to `colour`.
    const auto logoPixels = [&](const QImage &drawn, QColor colour) {
        int count = 0;
        // 20 above, 16 of logo and 20 below make up the 56 of the bar. QRect's right() and
        // bottom() are the last pixels inside, here row 35, so the loops include them.
        const QRect box(int(h.window()->width() / 2) - 40, 20, 80, 16);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // Adds up the differences of the three channels, which lets softened edges count.
                // Against white, a pixel of 240, 240, 240 differs by 45 and counts; one of 235,
                // 235, 235 differs by 60 and does not.
                count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                     std::abs(c.blue() - colour.blue()) <
                                 60
                             ? 1
                             : 0;
            }
        }
        return count;
    };
    QImage drawn = h.window()->grabWindow();
    // The point 10, 10 lies in the bar but outside the logo's box, so it shows the bar's own
    // background.
    EXPECT_LT(qGray(drawn.pixel(10, 10)), 100) << "the gradient starts in navy";
    EXPECT_GT(logoPixels(drawn, Qt::white), 20);

    ASSERT_TRUE(h.configure(R"({"isAppBarTransparent":true,"primaryColor":"#FF0000"})"));
    EXPECT_TRUE(waitUntil([&] {
        // A new picture is taken on each try and kept in the outer variable, so a failure reports
        // the colour last seen. Bar and logo must both have changed in the same picture.
        drawn = h.window()->grabWindow();
        return drawn.pixelColor(10, 10) == QColor(Qt::white) && logoPixels(drawn, Qt::red) > 20;
    })) << "bar "
        << drawn.pixelColor(10, 10).name().toStdString();
    h.screenshot("directory_transparent_app_bar");
}

// ---------------------------------------------------------------------------
// Accessibility

// Every control under the window: its name, and it must have one.
QList<QAccessibleInterface *> controlsOf(ModuleHarness &h) {
    // Walks the accessible tree from the window, not from the current page. Invisible controls are
    // skipped, as a user cannot reach them. The interfaces belong to Qt's own cache: callers must
    // not delete them, nor use them after the harness is gone.
    QList<QAccessibleInterface *> controls;
    walkTree(QAccessible::queryAccessibleInterface(h.window()), [&](QAccessibleInterface *node) {
        if (isControlRole(node->role()) && !node->state().invisible) {
            controls.push_back(node);
        }
    });
    return controls;
}

// Returns the first visible control whose name matches exactly, or null. Names are compared, not
// object names, because a name is what an assistive technology announces.
QAccessibleInterface *controlNamed(ModuleHarness &h, const QString &name) {
    for (QAccessibleInterface *control : controlsOf(h)) {
        if (control->text(QAccessible::Name) == name) {
            return control;
        }
    }
    return nullptr;
}

// Accessibility is switched on before the test body runs, and so before any harness in it creates
// its window.
class HubPagesAccessibility : public ::testing::Test {
protected:
    void SetUp() override { QAccessible::setActive(true); }
};

TEST_F(HubPagesAccessibility, EveryControlHasANameAndImagesAreDescribed) {
    struct Case {
        const char *page;
        QStringList names;    // controls expected among them
        QStringList pictures; // described images expected among them
    } cases[] = {
        {"directory", {"Assessments", "Prescriptions"}, {"KINU", "Assessments", "Prescriptions"}},
        {"movement-health-dashboard",
         {"Close", "Assessments", "Prescriptions", "Session Builder", "Your Sessions",
          "kinu Health Score"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ModuleHarness h;
        ASSERT_TRUE(h.configure(std::string(R"({"startingPage":")") + c.page + R"("})"));
        ASSERT_TRUE(h.waitForRoute(QString::fromLatin1(c.page)));
        settle(h);
        QStringList names;
        // Each control found must have a name that is more than spaces, including those the table
        // does not list. The listed names only have to be among them, so a further named control
        // does not break the test.
        for (QAccessibleInterface *control : controlsOf(h)) {
            const QString name = control->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty())
                << "a control without a name, role " << control->role();
            names.push_back(name);
        }
        for (const QString &name : c.names) {
            EXPECT_TRUE(names.contains(name)) << name.toStdString();
        }
        // Pictures are looked for separately, as the walk above keeps just control roles. The
        // dashboard's list is empty, so nothing is demanded of its images.
        QStringList graphics;
        walkTree(QAccessible::queryAccessibleInterface(h.window()),
                 [&](QAccessibleInterface *node) {
                     if (node->role() == QAccessible::Graphic) {
                         graphics.push_back(node->text(QAccessible::Name));
                     }
                 });
        for (const QString &picture : c.pictures) {
            EXPECT_TRUE(graphics.contains(picture)) << graphics.join(", ").toStdString();
        }
    }
}

TEST_F(HubPagesAccessibility, PressActionsDoWhatATapDoes) {
    {
        ModuleHarness h;
        ASSERT_TRUE(h.configure(R"({"startingPage":"movement-health-dashboard"})"));
        ASSERT_TRUE(h.waitForRoute("movement-health-dashboard"));
        settle(h);
        QAccessibleInterface *tile = controlNamed(h, "kinu Health Score");
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->actionInterface(), nullptr);
        // The press goes through the accessibility interface with no pointer involved, so it shows
        // that the tile's action is connected to the navigation and not just its tap area.
        tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(h.waitForRoute("health-score"));
    }
    {
        ModuleHarness h; // the error layout over the first page: GO BACK leaves
        // The error layout is mounted from a few lines of QML, so no backend failure has to be
        // produced to reach its button.
        ASSERT_NE(mount(h, "import QtQuick\nimport Kinu.Components\nErrorScreen {}\n"), nullptr);
        QAccessibleInterface *goBack = controlNamed(h, "GO BACK");
        ASSERT_NE(goBack, nullptr);
        ASSERT_NE(goBack->actionInterface(), nullptr);
        // doAction() returns nothing, so an action the button does not offer would go unnoticed
        // there; the offered names are checked first.
        EXPECT_TRUE(goBack->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        goBack->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // With nothing to go back to, the button closes the module: one dismissal, and a single
        // call to the host along with it.
        EXPECT_TRUE(waitUntil([&] { return h.platform().dismissed == 1; }));
        EXPECT_EQ(h.host().hostCalls().size(), 1);
    }
}

} // namespace
