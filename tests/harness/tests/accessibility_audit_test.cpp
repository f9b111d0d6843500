/*
 * Checks the accessibility audit against small QML scenes, each built around one thing a screen
 * reader would miss or misreport, or around a correct counterpart. The table pairs a scene with
 * the kind of fault expected, or null where the audit should stay silent, and the first test hands
 * it all to a shared helper. The second test builds its scene by hand, because a dialog has to be
 * open before the audit runs. Both switch accessibility on before any scene is made and off at the
 * end.
 */
#include "accessibility_audit.h"
#include "audit_cases.h"
#include "ui_driver.h"

#include <QtGui/QAccessible>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

namespace {

using kinu::testing::accessibilityFaults;
using kinu::testing::AuditCase;
using kinu::testing::expectAuditFindings;
using kinu::testing::showAuditScene;
using kinu::testing::UiDriver;

// As in the module, each control names itself (`Accessible.name`), which puts
// it in the tree.
const AuditCase kCases[] = {
    {"a heading above a button reads as drawn",
     R"(Text { text: "Title"; Accessible.role: Accessible.Heading; Accessible.name: text }
        Button { y: 60; text: "Go"; Accessible.name: text })",
     nullptr},
    {"a text no one hears", R"(Text { text: "Unheard" })", "text not exposed: "},
    {"a card's button says the card's texts",
     R"(Item { width: 300; height: 80
            Column { Text { text: "Card" } Text { text: "Its description" } }
            AbstractButton { anchors.fill: parent; text: "Card"
                Accessible.name: text; Accessible.description: "Its description" } })",
     nullptr},
    {"a card's button that leaves a text unsaid",
     R"(Item { width: 300; height: 80
            Column { Text { text: "Card" } Text { text: "Its description" } }
            AbstractButton { anchors.fill: parent; text: "Card"; Accessible.name: text } })",
     "text not exposed: "},
    {"a text said by its neighbour in punctuation-free words",
     R"(Item { width: 300; height: 80
            Text { text: "72"; Accessible.role: Accessible.StaticText; Accessible.name: "72 of 100" }
            Text { x: 100; text: "/100" } })",
     nullptr},
    {"a hidden text is not looked at", R"(Text { visible: false; text: "Hidden" })", nullptr},
    {"a button without a name", R"(Button { width: 40; height: 40; Accessible.name: text })",
     "control without a name: "},
    // Qt 6.4 reads a slider's range from properties of these names.
    {"a slider without a name",
     R"(Slider { from: 0; to: 10; value: 3; Accessible.name: ""
            property real minimumValue: from; property real maximumValue: to })",
     "control without a name: "},
    {"a slider that reports no range",
     R"(Slider { from: 0; to: 10; value: 3; Accessible.name: "Level" })",
     "a slider reporting 3 in 0..0"},
    {"a checkable button reported as a plain button",
     R"(AbstractButton { width: 100; height: 40; text: "On"; checkable: true; checked: true
            Accessible.role: Accessible.Button; Accessible.name: text; Accessible.checkable: false })",
     "a checkable button not reported checkable: "},
    // Qt 6.4 reports a radio button checkable only when told so.
    {"a radio button not reported checkable",
     R"(RadioButton { text: "Chosen"; checked: true; Accessible.name: text })",
     "a checkable button not reported checkable: "},
    {"a chosen radio button reported checked",
     R"(RadioButton { text: "Chosen"; checked: true; Accessible.name: text
            Accessible.checkable: true })",
     nullptr},
    {"a text faded out with its group but still reported",
     R"(Item { opacity: 0; width: 200; height: 40
            Text { text: "Gone"; Accessible.role: Accessible.StaticText; Accessible.name: text } })",
     "reported though not drawn: "},
    {"a text read before the one drawn above it",
     R"(Text { y: 100; text: "Second"; Accessible.role: Accessible.StaticText; Accessible.name: text }
        Text { text: "First"; Accessible.role: Accessible.Heading; Accessible.name: text })",
     "read after what is drawn after it: "},
    {"on one row, the right button read first",
     R"(Button { x: 200; text: "Right"; Accessible.name: text }
        Button { text: "Left"; Accessible.name: text })",
     "read after what is drawn after it: "},
    {"a label just above its count-down, beside a button, shares its row",
     R"(Button { y: 20; width: 40; height: 40; text: "Back"; Accessible.name: text }
        Text { x: 100; y: 4; height: 14; text: "STARTING IN"
            Accessible.role: Accessible.StaticText; Accessible.name: text })",
     nullptr},
    // Qt 6.4 reports no disabled state of its own.
    {"a greyed-out button not reported disabled",
     R"(Button { enabled: false; text: "Off"; Accessible.name: text })",
     "greyed out, not reported so: "},
    {"a busy indicator that says nothing", R"(BusyIndicator { running: true })",
     "loading, and not said: "},
    {"a busy indicator that says it is loading",
     R"(BusyIndicator { running: true; Accessible.name: "Loading" })", nullptr},
};

// Some silent cases rest on tolerance. "/100" counts as heard because, without its slash, it is
// part of "72 of 100". The label spanning y 4 to 18 and the button from 20 to 60 do not even touch
// in height, yet pass as one row, so reading the button first is accepted. By contrast, a text at
// y 100 read before one at y 0 is a fault.
TEST(AccessibilityAudit, FindsWhatAScreenReaderMissesOrIsMisledBy) {
    // Switched on by hand, as no screen reader is running during a test to do it.
    QAccessible::setActive(true);
    // The audit goes in as a callable from window to fault lines, so the helper need not know
    // which audit it runs.
    expectAuditFindings(kCases, [](QQuickWindow *window) { return accessibilityFaults(window); });
    QAccessible::setActive(false);
}

// With a dialog open, what it covers is out of reach: a button beneath it
// still in the tree is a fault, and texts beneath it are not asked to be
// heard.
TEST(AccessibilityAudit, WithADialogOpenNothingBeneathIsInReach) {
    QAccessible::setActive(true);
    // Declared before the window pointer and the driver, so it is destroyed after the driver that
    // works on its scene.
    QQmlApplicationEngine engine;
    // The popup spans y 100 to 200, while the text sits at 300 and the button at the top. Neither
    // lies under its rectangle, so what puts them out of reach is the modal popup being open, not
    // being covered by its box.
    QQuickWindow *window = showAuditScene(engine, R"(
        Text { y: 300; text: "Beneath, unheard" }
        Button { text: "Beneath"; Accessible.name: text }
        Popup { id: popup; modal: true; x: 20; y: 100; width: 300; height: 100
            Button { text: "Inside"; Accessible.name: text } }
        Component.onCompleted: popup.open())");
    ASSERT_NE(window, nullptr);
    UiDriver driver(window);
    // The popup is opened as the scene completes, so its button may not be there at once. Auditing
    // earlier could judge the page as if no dialog were open.
    ASSERT_TRUE(driver.waitFor([&] { return driver.findByText("Inside") != nullptr; }));
    const QStringList faults = accessibilityFaults(window);
    // Exactly one line is expected: the button beneath. The unheard text would be a fault on an
    // open page but must add nothing here, and neither may the dialog's own button. On failure all
    // lines are printed.
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    // `first()` needs a non-empty list, which the size check above guarantees. Only the start is
    // compared, leaving the audit free to add detail after the name.
    EXPECT_TRUE(faults.first().startsWith("in reach beneath the dialog: Button \"Beneath\""))
        << faults.first().toStdString();
    QAccessible::setActive(false);
}

} // namespace
