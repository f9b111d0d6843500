/*
 * Tries the window driver on one scene of visible, hidden, transparent, clipped, delayed and
 * scrolling items. The fixture loads that scene anew for each test and waits until the window is
 * exposed, so no click or open popup carries over. The tap and fling tests run once with the mouse
 * and once with a finger, and count touch events to tell which kind reached the window. The others
 * keep the driver's default mouse and check lookups, waits that run out and the saved picture.
 */
#include "ui_driver.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kinu::testing::UiDriver;
using namespace std::chrono_literals;

// The tests lean on these numbers. "Twice" stands two times on the page and once in the popup, so
// a search finds 2 or 3. The list is 300 high with rows of 40, so at rest rows 0 to 7 show, and
// Row 60 would start at 2400.
constexpr auto scene = R"(
import QtQuick
import QtQuick.Controls

Window {
    width: 390
    height: 844
    visible: true
    property int clicks: 0

    Column {
        Button {
            objectName: "openButton"
            text: "Open"
            onClicked: { clicks++; popup.open() }
        }
        Text { objectName: "counter"; text: "Clicked " + clicks }
        Button { objectName: "disabledButton"; text: "Disabled"; enabled: false }
        Text { text: "Twice" }
        Text { text: "Twice" }
        Item {
            visible: false
            Text { objectName: "hiddenText"; text: "Hidden" }
        }
        Item {
            opacity: 0
            Text { text: "Transparent" }
        }
    }
    Text { text: "Off screen"; x: 2000 }
    Item {
        x: 200; y: 750; width: 100; height: 20
        clip: true
        Text { text: "Clipped"; y: 40 }
    }
    Text { objectName: "delayed"; text: "Later"; visible: false
        Timer { interval: 200; running: true; onTriggered: parent.visible = true }
    }

    ListView {
        objectName: "list"
        y: 400
        width: parent.width
        height: 300
        clip: true
        model: 100
        delegate: Text { height: 40; text: "Row " + index }
    }

    Popup {
        id: popup
        x: 20; y: 100; width: 300; height: 200
        Column {
            Text { objectName: "popupText"; text: "Twice" }
            Button { text: "Close"; onClicked: popup.close() }
        }
    }
}
)";

class UiDriverTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test's body, so the tests can use the
    // window and driver without checking them again.
    void SetUp() override {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(scene);
        ASSERT_EQ(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        driver = std::make_unique<UiDriver>(window);
        // Showing a window takes some turns of the event loop, and the driver's taps wait for an
        // exposed window as well.
        ASSERT_TRUE(driver->waitFor([this] { return window->isExposed(); }));
    }

    // The engine owns the window, which is only borrowed below. Members go in reverse order, so
    // the driver is destroyed before the engine takes the window with it.
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(UiDriverTest, FindsOnlyWhatIsOnScreen) {
    struct Case {
        const char *key;
        bool onScreen;
    };
    const Case cases[] = {
        {"openButton", true}, // by objectName
        {"Open", true},       // by text
        {"Clicked 0", true},
        {"hiddenText", false},
        {"Hidden", false},
        {"Transparent", false},
        {"Off screen", false},
        {"Row 0", true},
        {"Row 60", false},    // created by the list but clipped away
        {"popupText", false}, // the popup is closed
        {"nothing like it", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(driver->find(QString::fromUtf8(c.key)) != nullptr, c.onScreen) << c.key;
    }
    // textOf gives an empty text for a null item, so a missing counter fails the comparison
    // instead of crashing.
    EXPECT_EQ(UiDriver::textOf(driver->findByObjectName("counter")), "Clicked 0");
    // "counter" is only an objectName and "Open" only a text, so each narrow lookup must miss what
    // find() would accept.
    EXPECT_EQ(driver->findByText("counter"), nullptr);
    EXPECT_EQ(driver->findByObjectName("Open"), nullptr);
    EXPECT_EQ(driver->findAll("Twice").size(), 2);
}

// Counts the window's events of one type: whether a gesture came as touch.
class EventCount : public QObject {
public:
    EventCount(QObject *target, QEvent::Type type)
        : m_type(type) {
        // The filter sees the target's events before the target does. Qt drops it when this object
        // is destroyed, so a counter local to a test may go before the window.
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    // Returning false passes the event on; true would swallow it, and a counted touch would never
    // reach a button.
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
};

// Taps and flings work alike with the mouse and with a finger, and a finger's
// gestures reach the window as touch events.
class UiDriverPointerTest : public UiDriverTest,
                            public ::testing::WithParamInterface<UiDriver::Pointer> {
protected:
    // The base set-up comes first, as it makes the driver whose pointer is chosen here.
    void SetUp() override {
        UiDriverTest::SetUp();
        driver->setPointer(GetParam());
    }
    // With the mouse the count must stay 0, which shows that no touch event slipped in.
    int expectedTouches(int gestures) const {
        return GetParam() == UiDriver::Pointer::Touch ? gestures : 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Pointers, UiDriverPointerTest,
                         ::testing::Values(UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch),
                         [](const auto &info) {
                             // The names become part of the test names, so they must be unique and
                             // hold no spaces or dashes.
                             return info.param == UiDriver::Pointer::Touch ? "Touch" : "Mouse";
                         });

TEST_P(UiDriverPointerTest, TapClicksAButtonAndPopupsComeFirst) {
    EventCount touches(window, QEvent::TouchBegin);
    ASSERT_TRUE(driver->tap("Open"));
    // The counter is on the page, which is searched once the popup layer has given no match.
    EXPECT_TRUE(driver->waitForItem("Clicked 1"));
    ASSERT_TRUE(driver->waitForItem("popupText"));

    // The popup's text is found before the page's ones.
    const auto twice = driver->findAll("Twice");
    // One text in the open popup and two on the page; findAll lists the popup's first.
    ASSERT_EQ(twice.size(), 3);
    EXPECT_EQ(twice.first()->objectName(), "popupText");
    EXPECT_EQ(driver->find("Twice")->objectName(), "popupText");

    ASSERT_TRUE(driver->tap("Close"));
    EXPECT_TRUE(driver->waitForGone("popupText"));

    // Taps in a row are single clicks, not a double click.
    ASSERT_TRUE(driver->tap("openButton"));
    EXPECT_TRUE(driver->waitForItem("Clicked 2"));
    // Three taps (Open, Close, openButton), each with one TouchBegin.
    EXPECT_EQ(touches.count, expectedTouches(3));
}

TEST_F(UiDriverTest, TapFailsForMissingOrDisabledItems) {
    // A refused tap uses up its whole timeout, hence the short ones here.
    EXPECT_FALSE(driver->tap("nothing like it", 200ms));
    EXPECT_FALSE(driver->tap("Disabled", 200ms));
    EXPECT_FALSE(driver->tap(driver->find("Disabled"), 200ms));
    // A null item is turned down before any waiting, so no timeout is given.
    EXPECT_FALSE(driver->tap(static_cast<QQuickItem *>(nullptr)));
    EXPECT_EQ(window->property("clicks").toInt(), 0);
}

TEST_F(UiDriverTest, WaitsForItemsToAppear) {
    EXPECT_EQ(driver->find("Later"), nullptr);
    // A 200 ms timer in the scene shows this text, well within the 5 s.
    EXPECT_TRUE(driver->waitForItem("Later", 5s));
    EXPECT_FALSE(driver->waitForItem("nothing like it", 100ms));
    EXPECT_FALSE(driver->waitForGone("Open", 100ms));
}

TEST_P(UiDriverPointerTest, FlingScrollsAList) {
    EventCount touches(window, QEvent::TouchBegin);
    auto *list = driver->findByObjectName("list");
    ASSERT_NE(list, nullptr);
    // The drag runs from the list's middle, 550 down the window, up to 300 in eight moves; moving
    // up raises contentY.
    driver->fling(list, QPointF(0, -250));
    // The drag alone covers 250, so going beyond that shows the list glided on after the release.
    EXPECT_TRUE(driver->waitFor([&] { return list->property("contentY").toReal() > 250; }, 5s));
    EXPECT_TRUE(driver->waitForGone("Row 0", 5s));
    EXPECT_EQ(touches.count, expectedTouches(1));
}

TEST_F(UiDriverTest, ScreenshotWritesAPng) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Neither folder exists yet, so the driver has to create both before it can save.
    const QString path = dir.filePath("nested/folder/shot.png");
    ASSERT_TRUE(driver->screenshot(path));
    const QImage image(path, "PNG");
    ASSERT_FALSE(image.isNull());
    // The picture is in device pixels: a 390 × 844 window at a ratio of 2 gives 780 × 1688.
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
    EXPECT_FALSE(UiDriver(nullptr).screenshot(dir.filePath("none.png")));
}

} // namespace
