// The keyboard in a module's view: Tab and Shift+Tab go through a page's
// controls in the order they are drawn (not the order they are declared),
// skip what cannot be used, stay inside an open dialog, scroll what they reach
// into view; Enter presses the focused button; focus lands on the first
// control of a page and of a dialog, and returns where it was when the dialog
// closes.

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using kinu::testing::nextTurn;
using kinu::testing::waitUntil;

namespace {

// A page whose buttons are declared out of their drawn order, with one hidden,
// one disabled, one below the fold of a list and one that comes later (as
// loaded content does), and a dialog that "opener" opens and "dialogClose"
// closes.
const char *const kScene = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kinu.Components

Window {
    id: scene

    width: 390
    height: 600
    visible: true

    property bool pageLoaded: true
    property bool rightToLeft: false

    Item {
        id: view

        anchors.fill: parent

        KeyboardNavigation {
            moduleView: view
            page: page
            rightToLeft: scene.rightToLeft
        }

        Item {
            id: page

            objectName: "page"
            anchors.fill: parent

            Item {
                anchors.fill: parent
                visible: pageLoaded

                Button { objectName: "lowest"; x: 20; y: 540; text: "lowest" }
                // A button at the top right of a bar whose left button is
                // centred in it: one row.
                Button { objectName: "right"; x: 200; y: 0; height: 30; text: "right" }
                Button { objectName: "hidden"; x: 20; y: 100; visible: false; text: "hidden" }
                Button { objectName: "left"; x: 20; y: 16; height: 40; text: "left" }
                Button { objectName: "disabled"; x: 20; y: 150; enabled: false; text: "disabled" }
                Button {
                    objectName: "opener"
                    x: 20
                    y: 200
                    text: "opener"
                    onClicked: dialog.open()
                }

                Flickable {
                    objectName: "list"
                    y: 300
                    width: parent.width
                    height: 200
                    clip: true
                    contentHeight: 1000

                    Button { objectName: "deep"; x: 20; y: 900; text: "deep" }
                }
            }
        }

        Popup {
            id: dialog

            parent: T.Overlay.overlay
            x: 40
            y: 40
            width: 300
            height: 300
            modal: true
            focus: true
            closePolicy: Popup.NoAutoClose

            Column {
                Button { objectName: "dialogClose"; text: "close"; onClicked: dialog.close() }
                Button { objectName: "dialogOther"; text: "other" }
            }
        }
    }

    // A dialog of the host's own, its middle button declared last.
    Popup {
        objectName: "hostDialog"
        parent: T.Overlay.overlay
        y: 100
        width: 300
        height: 300
        modal: true
        focus: true

        Button { objectName: "hostTop"; y: 0; text: "top" }
        Button { objectName: "hostBottom"; y: 200; text: "bottom" }
        Button { objectName: "hostMiddle"; y: 100; text: "middle" }
    }
}
)";

class KeyboardNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { show(true); }

    // Shows the scene, with the page's content there from the start or not,
    // read from the left or from the right.
    void show(bool loaded, bool rightToLeft = false) {
        window.reset();
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl());
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{QStringLiteral("pageLoaded"), loaded},
                                                   {QStringLiteral("rightToLeft"), rightToLeft}})));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::string focused() const {
        QQuickItem *item = window->activeFocusItem();
        return item != nullptr ? item->objectName().toStdString() : std::string();
    }

    bool focusLandsOn(const std::string &name) {
        return waitUntil([&] { return focused() == name; });
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }

    QQuickItem *item(const char *name) const {
        const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *in) {
            if (in->objectName() == QLatin1String(name)) {
                return in;
            }
            for (QQuickItem *child : in->childItems()) {
                if (QQuickItem *found = find(child)) {
                    return found;
                }
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QQuickItem *found = find(window->contentItem());
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(KeyboardNavigationTest, TabGoesThroughTheUsableControlsInDrawnOrderAndRoundAgain) {
    // The page's first control as drawn takes the focus when the page is set.
    ASSERT_TRUE(focusLandsOn("left"));
    const std::vector<std::string> forward = {"right", "opener", "deep", "lowest", "left"};
    for (const std::string &expected : forward) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), expected);
    }
    const std::vector<std::string> backward = {"lowest", "deep", "opener"};
    for (const std::string &expected : backward) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), expected);
    }
    // What Tab reaches is marked as the keyboard's focus.
    EXPECT_TRUE(item("opener")->property("visualFocus").toBool());
}

// Right to left, each row is read from the right: the page starts at the
// control on the right of the top row.
TEST_F(KeyboardNavigationTest, RightToLeftEachRowIsReadFromTheRight) {
    show(true, true);
    ASSERT_TRUE(focusLandsOn("right"));
    const std::vector<std::string> forward = {"left", "opener", "deep", "lowest", "right"};
    for (const std::string &expected : forward) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), expected);
    }
}

TEST_F(KeyboardNavigationTest, ContentThatComesLaterTakesTheFocusFromItsPage) {
    show(false);
    ASSERT_TRUE(focusLandsOn("page"));
    // Once the page has settled with the focus, its content comes.
    for (int turn = 0; turn < 3; ++turn) {
        nextTurn();
    }
    ASSERT_EQ(focused(), "page");
    window->setProperty("pageLoaded", true);
    EXPECT_TRUE(focusLandsOn("left"));
}

TEST_F(KeyboardNavigationTest, TabScrollsTheControlItReachesIntoView) {
    ASSERT_TRUE(focusLandsOn("left"));
    QQuickItem *list = item("list");
    ASSERT_EQ(list->property("contentY").toReal(), 0);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "deep");
    QQuickItem *deep = item("deep");
    const QRectF shown = deep->mapRectToItem(list, QRectF(0, 0, deep->width(), deep->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), list->height());
}

TEST_F(KeyboardNavigationTest, EnterPressesAndAnOpenDialogKeepsTheFocusUntilItCloses) {
    ASSERT_TRUE(focusLandsOn("left"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "opener");
    press(Qt::Key_Return);
    // The dialog's first control has the focus, and Tab stays in the dialog.
    ASSERT_TRUE(focusLandsOn("dialogClose"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "dialogOther");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "dialogClose");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "dialogOther");
    press(Qt::Key_Tab);
    // Enter on the keypad presses too; the focus goes back to the opener.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(focusLandsOn("opener"));
}

// The host's own dialog keeps Qt's own Tab order (declared order): the
// module leaves the keys of what is not its own alone.
TEST_F(KeyboardNavigationTest, AHostDialogKeepsItsOwnKeys) {
    ASSERT_TRUE(focusLandsOn("left"));
    QObject *hostDialog = window->findChild<QObject *>(QStringLiteral("hostDialog"));
    ASSERT_NE(hostDialog, nullptr);
    QMetaObject::invokeMethod(hostDialog, "open");
    ASSERT_TRUE(waitUntil([&] { return hostDialog->property("opened").toBool(); }));
    item("hostTop")->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "hostBottom");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "hostMiddle");
}

} // namespace
