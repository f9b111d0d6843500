#include "layout_audit.h"
#include "ui_driver.h"

#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kinu::testing::layoutFaults;
using kinu::testing::UiDriver;

// One scene per case: a 390-wide window holding the case's items.
QByteArray scene(const char *items) {
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    width: 390
    height: 844
    visible: true
)") + items +
           "\n}\n";
}

struct Case {
    const char *what;
    const char *items;
    const char *fault; // the start of the one problem expected, or none
};

const Case kCases[] = {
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
    for (const Case &c : kCases) {
        QQmlApplicationEngine engine;
        engine.loadData(scene(c.items));
        ASSERT_EQ(engine.rootObjects().size(), 1) << c.what;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
        UiDriver driver(window);
        ASSERT_TRUE(driver.waitForFrame()) << c.what;
        const QStringList problems = layoutFaults(window);
        if (c.fault == nullptr) {
            EXPECT_TRUE(problems.isEmpty()) << c.what << ": " << problems.join('\n').toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.what << ": " << problems.join('\n').toStdString();
            EXPECT_TRUE(problems.first().startsWith(QString::fromUtf8(c.fault)))
                << c.what << ": " << problems.first().toStdString();
        }
    }
}

TEST(LayoutAudit, LooksOnlyAtAnOpenPopup) {
    QQmlApplicationEngine engine;
    engine.loadData(scene(R"(
        Button { text: "First" } Button { x: 20; text: "Beneath" }
        Popup { id: popup; objectName: "popup"; x: 20; y: 200; width: 300; height: 200
            Column { Text { width: 60; text: "Too long for its box" } } }
        Component.onCompleted: popup.open())"));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    UiDriver driver(window);
    ASSERT_TRUE(driver.waitForFrame());
    ASSERT_TRUE(driver.waitFor([&] { return !layoutFaults(window).isEmpty(); }));
    const QStringList problems = layoutFaults(window);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.first().startsWith("clipped: ")) << problems.first().toStdString();
}

} // namespace
