/*
 * Checks the layout audit against small scenes, each loaded into a window and drawn once before it
 * is judged. The first test walks a table that pairs a scene with the start of the one fault line
 * it must yield, or null where the audit must stay silent. The second builds a single scene in
 * which a popup lies above a faulty page, and polls the audit until it reports something.
 */
#include "audit_cases.h"
#include "layout_audit.h"
#include "ui_driver.h"

#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kinu::testing::AuditCase;
using kinu::testing::expectAuditFindings;
using kinu::testing::layoutFaults;
using kinu::testing::showAuditScene;
using kinu::testing::UiDriver;

// Sibling order matters in these scenes, as a later item is drawn over an earlier one: a title
// after its button passes, a text before the button is an overlap. Scrolling counts too: a button
// at y 400 is outside a content height of 300 but can be reached in one of 600.
const AuditCase kCases[] = {
    {"a laid-out page holds",
     R"(ColumnLayout { width: 390
            Button { text: "Start"; Layout.fillWidth: true }
            Text { text: "A long body text that wraps onto the next line when it is longer than the page is wide"
                   wrapMode: Text.Wrap; Layout.fillWidth: true }
            RowLayout { Button { text: "Yes" } Button { text: "No" } } })",
     nullptr},
    {"an eliding title is not a fault",
     R"(Text { width: 80; elide: Text.ElideRight; text: "A title far too long for its box" })",
     nullptr},
    {"a rows' list scrolled out of view is not looked at",
     R"(ListView { width: 390; height: 100; clip: true; model: 20
            delegate: Button { width: 390; height: 60; text: "Row " + index } })",
     nullptr},
    {"a label wider than its box",
     R"(Text { width: 80; text: "A label far too long for its box" })", "clipped: "},
    {"a wrapped text taller than its box",
     R"(Text { width: 80; height: 20; wrapMode: Text.Wrap; text: "A label far too long for its box" })",
     "clipped: "},
    {"a label that runs past the window", R"(Row { x: 300; Text { text: "Runs past the edge" } })",
     "cut off: "},
    {"a label cut by a clipping parent",
     R"(Item { width: 60; height: 40; clip: true; Text { text: "Cut by its parent" } })",
     "cut off: "},
    {"two overlapping buttons", R"(Button { text: "First" } Button { x: 20; text: "Second" })",
     "overlap: "},
    {"a text reaching over a button's edge",
     R"(Button { width: 200; text: "Go" } Text { x: 180; text: "Label" })", "overlap: "},
    {"a title drawn on its tile's header",
     R"(Button { width: 200; height: 60 } Text { x: 20; y: 20; text: "Title" })", nullptr},
    {"a text hidden under a button drawn over it",
     R"(Text { x: 20; y: 20; text: "Under" } Button { width: 200; height: 60 })", "overlap: "},
    {"two texts drawn over each other",
     R"(Text { text: "First words" } Text { x: 10; text: "Second words" })", "overlap: "},
    {"a button beyond the window's edge", R"(Button { x: 400; text: "Away" })", "outside: "},
    {"a button below the end of a list it scrolls with",
     R"(Flickable { width: 390; height: 200; contentHeight: 300; clip: true
            Button { y: 400; text: "Past the end" } })",
     "outside: "},
    {"a button further down a list, reached by scrolling",
     R"(Flickable { width: 390; height: 200; contentHeight: 600; clip: true
            Button { y: 400; text: "Further down" } })",
     nullptr},
};

TEST(LayoutAudit, FindsWhatIsOutOfReachClippedOrDrawnOverAnother) {
    // Where a fault is expected, a wrong number of them ends the helper's loop, so the later cases
    // do not run; a wrong prefix fails its own case only.
    expectAuditFindings(kCases, [](QQuickWindow *window) { return layoutFaults(window); });
}

// The two page buttons overlap just as a pair in the table does, so a look at the page would add
// an "overlap: " line to the popup's own fault.
TEST(LayoutAudit, LooksOnlyAtAnOpenPopup) {
    QQmlApplicationEngine engine;
    QQuickWindow *window = showAuditScene(engine, R"(
        Button { text: "First" } Button { x: 20; text: "Beneath" }
        Popup { id: popup; objectName: "popup"; x: 20; y: 200; width: 300; height: 200
            Column { Text { width: 60; text: "Too long for its box" } } }
        Component.onCompleted: popup.open())");
    ASSERT_NE(window, nullptr);
    UiDriver driver(window);
    ASSERT_TRUE(driver.waitFor([&] { return !layoutFaults(window).isEmpty(); }));
    const QStringList problems = layoutFaults(window);
    // The count comes before first(), which needs a list that is not empty.
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.first().startsWith("clipped: ")) << problems.first().toStdString();
}

} // namespace
