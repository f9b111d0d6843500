// The shared components as a page uses them: back and close controls, the
// dialog, the network picture, the slider's colours, the accordions, the
// icon label, and the theme's switch that removes every drop shadow.

#include "component_mount.h"
#include "module_harness.h"

#include <common_widgets/expanded_tile_controller.h>
#include <common_widgets/expanded_tile_list_state.h>
#include <common_widgets/expansion_panel_list_state.h>
#include <common_widgets/kinu_dialog.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <await_task.h>
#include <event_loop.h>
#include <message_log.h>

#include <gtest/gtest.h>

#include <QtQml/QJSValue>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace kinu;
using namespace kinu::testing;

namespace {

// What the host receives when nothing has been counted. It is compared as text, so the order of
// the keys and the absence of spaces matter, not just the values.
const char *kZeroUsage =
    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})";

// Puts the imports in front of a body, which must hold a single root object, as any QML document
// does.
QByteArray document(const char *body) {
    return QByteArray("import QtQuick\nimport Kinu.Components\n") + body;
}

// The result is in scene coordinates, which is what the mouse events sent to the window use. The
// item must not be null.
QPointF centreOf(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Clicks a bare point without looking for an item there, so a test can hit the dialog's barrier or
// a disabled header.
void clickAt(ModuleHarness &h, QPointF scenePoint) {
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
}

// ---------------------------------------------------------------------------
// Back and close controls

struct LeaveCase {
    const char *control; // QML of the control
    const char *press;   // what is tapped: objectName or text
    int depth;           // pages on the stack when it is pressed
    bool leaves;         // true: counters sent and dismissed; false: one page back
};

// The back controls are tried at depth 1 and 2, because the depth decides what they do. The close
// controls are tried at depth 2 alone, the depth at which a back control would merely return one
// page.
TEST(CommonWidgetsFlow, BackGoesBackOrLeavesCloseAlwaysLeaves) {
    const LeaveCase cases[] = {
        {"CustomBackButton { objectName: 'control' }", "control", 1, true},
        {"CustomBackButton { objectName: 'control' }", "control", 2, false},
        {"ErrorScreen { anchors.fill: parent }", "GO BACK", 1, true},
        {"ErrorScreen { anchors.fill: parent }", "GO BACK", 2, false},
        {"CustomCloseButton { objectName: 'control' }", "control", 2, true},
        {"Rectangle { color: 'black'; width: 80; height: 60; CloseSdkButton { objectName: "
         "'control'; y: 20 } }",
         "control", 2, true},
    };
    for (const LeaveCase &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at depth " + std::to_string(c.depth));
        // A new module for each case, so the counts of host calls and dismissals start at zero and
        // the stack starts with one page.
        ModuleHarness h;
        if (c.depth == 2) {
            h.module().navigator()->push(Routes::emptyKeysRoute());
            // The push has to show in the depth before the control is mounted and pressed, or the
            // case would run at depth 1.
            ASSERT_TRUE(waitUntil([&] { return h.depth() == 2; }));
        }
        const QByteArray qml = document("Item {\n") + c.control + "\n}\n";
        ASSERT_NE(mount(h, qml), nullptr);
        ASSERT_TRUE(h.ui().tap(QString::fromLatin1(c.press)));
        if (c.leaves) {
            // The dismissal is waited for first; the counters must have been sent by then, and
            // exactly once.
            ASSERT_TRUE(waitUntil([&] { return h.platform().dismissed == 1; }));
            ASSERT_EQ(h.host().hostCalls().size(), 1);
            EXPECT_EQ(h.host().hostCalls()[0].method, "receiveResult");
            // The argument is a JSON string that itself contains JSON text; as_string() throws if
            // it is of another kind.
            EXPECT_EQ(std::string(h.host().hostCalls()[0].arguments.as_string()), kZeroUsage);
            EXPECT_EQ(h.depth(), c.depth); // the stack is left as it is
        } else {
            ASSERT_TRUE(waitUntil([&] { return h.depth() == 1; }));
            // One more turn of the event loop gives an unwanted host call or dismissal the chance
            // to arrive before its absence is checked.
            nextTurn();
            EXPECT_TRUE(h.host().hostCalls().isEmpty());
            EXPECT_EQ(h.platform().dismissed, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Dialog

const char *kDialogHost = R"(
Item {
    id: host
    property KinuDialogSession session: null
    property int closeActions: 0
    function openLeaveDialog() {
        session = KinuDialog.show(host, leave, { message: "If you leave now, your responses won't be saved." })
    }
    function openWithOnClose() {
        session = KinuDialog.show(host, leave, { message: "Really?" }, function () { host.closeActions += 1 })
    }
    Component {
        id: leave
        AlertDialogView {
            onStay: KinuDialog.close("stay")
            onLeave: KinuDialog.close("leave")
        }
    }
}
)";

// Null until one of the host's open functions has run, as the property is set there.
KinuDialogSession *sessionOf(QQuickItem *host) {
    return host->property("session").value<KinuDialogSession *>();
}

TEST(CommonWidgetsFlow, DialogWithoutOnCloseClosesWithFalseAndIgnoresTapsOutside) {
    ModuleHarness h;
    QQuickItem *host = mount(h, document(kDialogHost));
    ASSERT_NE(host, nullptr);
    // The QML function runs directly within this call, so the session can be read on the next
    // line.
    QMetaObject::invokeMethod(host, "openLeaveDialog");
    KinuDialogSession *session = sessionOf(host);
    ASSERT_NE(session, nullptr);
    // Taken while the dialog is still open, then awaited after the close button has been tapped.
    auto result = KinuDialog::result(session);
    ASSERT_TRUE(h.ui().waitForItem("Leave without finishing?"));
    EXPECT_TRUE(h.ui().waitForItem("If you leave now, your responses won't be saved."));
    EXPECT_TRUE(h.ui().waitForItem("Stay and Finish"));
    EXPECT_TRUE(h.ui().waitForItem("Leave Anyway"));
    h.screenshot("dialog_leave");

    // A point near the window's corner lies outside the dialog.
    clickAt(h, QPointF(8, 8)); // on the barrier
    // The click must have had its turn before the next line claims that nothing happened.
    nextTurn();
    EXPECT_FALSE(session->isFinished());
    EXPECT_NE(h.ui().find("dialogCloseButton"), nullptr);

    ASSERT_TRUE(h.ui().tap("dialogCloseButton"));
    // With no onClose function the close button ends the session itself, and its result is false.
    // The task is moved because awaiting it uses it up.
    EXPECT_EQ(await(std::move(result)), QVariant(false));
    EXPECT_TRUE(session->isFinished());
    EXPECT_TRUE(h.ui().waitForGone("Leave without finishing?"));
}

TEST(CommonWidgetsFlow, DialogCloseButtonRunsOnCloseAndTheChildDecidesTheResult) {
    ModuleHarness h;
    QQuickItem *host = mount(h, document(kDialogHost));
    ASSERT_NE(host, nullptr);
    QMetaObject::invokeMethod(host, "openWithOnClose");
    KinuDialogSession *session = sessionOf(host);
    ASSERT_NE(session, nullptr);
    // The spy is connected before the first tap, so an early finish would be recorded as well.
    QSignalSpy finished(session, &KinuDialogSession::finished);

    ASSERT_TRUE(h.ui().tap("dialogCloseButton"));
    ASSERT_TRUE(waitUntil([&] { return host->property("closeActions").toInt() == 1; }));
    // The onClose given here only raises a counter, so the dialog has to stay open after the close
    // button. The session ends later, when the child's "Stay and Finish" calls
    // KinuDialog.close("stay").
    EXPECT_FALSE(session->isFinished()); // onClose decides; it did not close
    EXPECT_NE(h.ui().find("Really?"), nullptr);

    ASSERT_TRUE(h.ui().tap("Stay and Finish"));
    // Exactly one signal is expected; its argument is the value the child passed to close().
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.at(0).at(0).toString(), "stay");
    EXPECT_TRUE(h.ui().waitForGone("Really?"));
}

// ---------------------------------------------------------------------------
// Network picture

TEST(CommonWidgetsFlow, CachedImageShowsEmptyImageOrTheErrorMark) {
    // Two ways of having no picture: no URL at all, and a URL on this machine's own port 1, where
    // normally nothing listens, so loading fails without any outside network.
    struct Case {
        const char *url;
        bool empty;
    } cases[] = {{"", true}, {"http://127.0.0.1:1/x.png", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        ModuleHarness h;
        const QByteArray qml =
            document("Item { CachedImage { width: 160; height: 120; url: \"") + c.url + "\" } }";
        ASSERT_NE(mount(h, qml), nullptr);
        if (c.empty) {
            EXPECT_TRUE(h.ui().waitForItem("No image found"));
            // The two states exclude each other: an empty URL must not look like a failed load,
            // and the other branch checks the reverse.
            EXPECT_EQ(h.ui().find("cachedImageError"), nullptr);
        } else {
            EXPECT_TRUE(h.ui().waitForItem("cachedImageError"));
            EXPECT_EQ(h.ui().find("No image found"), nullptr);
            // Once the error mark is up, the loading sign must have made way for it.
            EXPECT_EQ(h.ui().find("cachedImageLoading"), nullptr);
        }
    }
}

// A picture makes only the parts of its state, so that a list of them makes
// little per row: a failed one without a radius holds no rounded copy and no
// empty panel; with a radius, its rounded copy.
TEST(CommonWidgetsFlow, CachedImageMakesOnlyThePartsOfItsState) {
    // Whether `item` holds one named `name`, drawn or not.
    const auto holds = [](QQuickItem *item, const char *name) {
        QList<QQuickItem *> todo{item};
        while (!todo.isEmpty()) {
            QQuickItem *each = todo.takeLast();
            if (each->objectName() == QLatin1String(name)) {
                return true;
            }
            todo.append(each->childItems());
        }
        return false;
    };
    for (const int radius : {0, 8}) {
        SCOPED_TRACE(radius);
        ModuleHarness h;
        QQuickItem *root = mount(h, document("Item { CachedImage { width: 160; height: 120; url: "
                                             "\"http://127.0.0.1:1/x.png\"; radius: ") +
                                        QByteArray::number(radius) + " } }");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(h.ui().waitForItem("cachedImageError"));
        EXPECT_EQ(holds(root, "cachedImageRounded"), radius > 0);
        EXPECT_FALSE(holds(root, "emptyImageCaption"));
    }
}

// The empty picture's and the empty video's captions stay inside their
// panels, wrapped, or are left out where they cannot fit: the overview's
// 55-point exercise pictures, the 72-point recommended sessions, a video box
// made small on a short screen, and full sizes that show them.
TEST(CommonWidgetsFlow, EmptyPictureCaptionsFitTheirPanelsOrAreLeftOut) {
    ModuleHarness h;
    QQuickItem *root = mount(h, document(R"(
Rectangle {
    color: "white"
    Column {
        x: 16; y: 80; spacing: 16
        Row {
            spacing: 16
            EmptyImage { objectName: "image55"; width: 55; height: 55 }
            EmptyImage { objectName: "image72"; width: 72; height: 72 }
            EmptyImage { objectName: "image160"; width: 160; height: 120 }
        }
        Row {
            spacing: 16
            EmptyVideo { objectName: "video80"; width: 80; height: 80 }
            EmptyVideo { objectName: "video260"; width: 260; height: 260 }
        }
    }
})"));
    ASSERT_NE(root, nullptr);
    h.ui().waitForFrame();
    h.screenshot(QStringLiteral("empty_picture_sizes"));
    const struct {
        const char *panel;
        const char *caption;
        bool mustShow; // room enough for the caption
    } rows[] = {
        {"image55", "No image found", false},
        {"image72", "No image found", false},
        {"image160", "No image found", true},
        {"video80", "No video found for this exercise", false},
        {"video260", "No video found for this exercise", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.panel);
        QQuickItem *panel = h.ui().findByObjectName(QString::fromLatin1(row.panel));
        ASSERT_NE(panel, nullptr);
        const QList<QQuickItem *> captions = itemsBelow(panel, [&](QQuickItem *item) {
            return item->property("text").toString() == QLatin1String(row.caption);
        });
        ASSERT_EQ(captions.size(), 1);
        QQuickItem *caption = captions.constFirst();
        if (row.mustShow) {
            EXPECT_TRUE(caption->isVisible());
        }
        if (!caption->isVisible()) {
            continue;
        }
        // Where the text is drawn, centred on its item.
        const qreal textWidth = caption->property("contentWidth").toReal();
        const qreal textHeight = caption->property("contentHeight").toReal();
        const QRectF drawn = caption->mapRectToItem(
            panel, QRectF((caption->width() - textWidth) / 2, (caption->height() - textHeight) / 2,
                          textWidth, textHeight));
        EXPECT_TRUE(QRectF(0, 0, panel->width(), panel->height()).contains(drawn))
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    }
}

// ---------------------------------------------------------------------------
// Drop shadows

// Every component that draws a shadow, on white.
const char *kShadowCatalogue = R"(
Rectangle {
    color: "white"
    Column {
        width: parent.width
        spacing: 24
        RoundedContainer { objectName: "card"; x: 40; width: 200; height: 60 }
        Row {
            x: 16; spacing: 16
            RoundedSvgButton { source: "assets/icon_info.svg" }
            CustomBackButton {}
            CustomCloseButton {}
            IconStatus { size: 25 }
            FilledButton { text: "GO"; width: 120 }
        }
        CustomSlider { x: 16; width: 300; min: 0; max: 10; values: [4] }
        CircleCheckboxListTile { x: 16; width: 300; title: "Title"; value: true }
        InstructionsList { x: 16; width: 300; instructions: ["One", "Two"] }
        ExpandedTile { width: parent.width; title: Text { text: "Tile" } }
        KinuExpansionPanelList {
            KinuExpansionPanelRadio { value: "1"; elevation: 3; headerBuilder: Component { Text { text: "Panel" } } }
        }
    }
}
)";

TEST(CommonWidgetsFlow, HideDropShadowRemovesEveryShadow) {
    ModuleHarness h;
    QQuickItem *catalogue = mount(h, document(kShadowCatalogue));
    ASSERT_NE(catalogue, nullptr);
    QQuickItem *card = h.ui().findByObjectName("card");
    ASSERT_NE(card, nullptr);
    // Just below the card's lower edge, where its shadow falls.
    const QPointF belowCard = card->mapToScene(QPointF(card->width() / 2, card->height() + 3));
    // The point is 100 across and 63 down in the card, 3 below its height of 60. Pure white has
    // lightness 255, so a value under 250 shows that a shadow is there to be removed; without this
    // check the later test for white could pass on a card that never had one.
    ASSERT_TRUE(waitUntil([&] { return pixelAt(grab(h), belowCard).lightness() < 250; }))
        << "the card casts no shadow";
    // Remembered so that switching the shadows on again can be compared with the state before.
    const int shadows = static_cast<int>(drawnShadows(catalogue).size());
    // A lower bound on the catalogue, so that a search which finds hardly any shadows cannot make
    // the checks below pass for nothing.
    EXPECT_GE(shadows, 12);

    // The theme changes while the catalogue stays mounted, so the components must follow it
    // without being created again.
    ASSERT_TRUE(h.configure(R"({"theme":{"colors":{"hide_drop_shadow":true}}})"));
    EXPECT_TRUE(waitUntil([&] { return drawnShadows(catalogue).isEmpty(); }))
        << drawnShadows(catalogue).size() << " shadows left";
    // The list of shadows was checked on the items; this checks the drawn picture at the same
    // point as before.
    EXPECT_TRUE(waitUntil([&] { return pixelAt(grab(h), belowCard) == QColor(Qt::white); }));
    h.screenshot("shadows_hidden");

    ASSERT_TRUE(h.configure(R"({"theme":{"colors":{"hide_drop_shadow":false}}})"));
    // The full count must return, not just some of the shadows.
    EXPECT_TRUE(waitUntil([&] { return drawnShadows(catalogue).size() == shadows; }));
}

// ---------------------------------------------------------------------------
// Slider

TEST(CommonWidgetsFlow, SliderColoursFollowTheThemeWithTheirFallbacks) {
    // The cases show the order of fallbacks. With no colours set, the active end and the handle
    // share one default; "assessments" alone changes both but not the track; the slider's own
    // three keys take precedence. Disabling greys the track and the active end, while the handle
    // keeps its colour.
    struct Case {
        const char *name;
        const char *configuration;
        bool enabled;
        QColor track, activeEnd, handle;
    } cases[] = {
        {"no slider colours", "{}", true, QColor(0xF6, 0xE0, 0xA6), QColor(0x3E, 0x66, 0xB9),
         QColor(0x3E, 0x66, 0xB9)},
        {"assessments only", R"({"theme":{"colors":{"assessments":"#123456"}}})", true,
         QColor(0xF6, 0xE0, 0xA6), QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)},
        {"slider colours",
         R"({"theme":{"colors":{"slider_input_color":"#FF0000","slider_input_background_color":"#00FF00","slider_input_icon_color":"#0000FF"}}})",
         true, QColor(0, 0xFF, 0), QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)},
        {"disabled", "{}", false, QColor(0xE5, 0xE5, 0xE5), QColor(0xB5, 0xB5, 0xB5),
         QColor(0x3E, 0x66, 0xB9)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModuleHarness h;
        // Configured before mounting, so the slider is created with the theme of its case.
        ASSERT_TRUE(h.configure(c.configuration));
        const QByteArray qml =
            document(
                "Rectangle { color: 'white'; CustomSlider { objectName: 'slider'; x: 40; y: 100;"
                " width: 300; min: 0; max: 10; values: [2]; enabled: ") +
            (c.enabled ? "true" : "false") + " } }";
        ASSERT_NE(mount(h, qml), nullptr);
        QQuickItem *slider = h.ui().findByObjectName("slider");
        QQuickItem *track = h.ui().findByObjectName("sliderTrack");
        QQuickItem *knob = h.ui().findByObjectName("sliderHandle");
        // The three items are checked together before they are dereferenced below.
        ASSERT_TRUE(slider && track && knob);
        EXPECT_EQ(slider->property("trackColor").value<QColor>(), c.track);
        EXPECT_EQ(slider->property("activeEndColor").value<QColor>(), c.activeEnd);
        EXPECT_EQ(slider->property("handleColor").value<QColor>(), c.handle);
        // What is drawn: the track's free end and the lower part of the handle.
        const QPointF trackEnd =
            track->mapToScene(QPointF(track->width() - 16, track->height() / 2));
        // The value 2 on a range of 0 to 10 keeps the handle in the left part of the track, so the
        // point 16 before its right end shows the bare track colour.
        const QPointF handleBody = knob->mapToScene(QPointF(knob->width() / 2, knob->height() - 6));
        // Both pixels come from the same picture, and the wait allows for frames drawn before the
        // colours have settled. The properties above could be right while the drawing is not.
        EXPECT_TRUE(waitUntil([&] {
            const QImage shot = grab(h);
            return pixelAt(shot, trackEnd) == c.track && pixelAt(shot, handleBody) == c.handle;
        })) << "track "
            << pixelAt(grab(h), trackEnd).name().toStdString() << " handle "
            << pixelAt(grab(h), handleBody).name().toStdString();
    }
}

TEST(CommonWidgetsFlow, DraggingTheSliderReportsEveryWholeStep) {
    ModuleHarness h;
    // Each report is stored as a list of handle, lower and upper value, in the order in which it
    // arrives.
    QQuickItem *root = mount(h, document(R"(
        Item {
            property var moves: []
            CustomSlider {
                objectName: "slider"; x: 40; y: 100; width: 300; min: 1; max: 5; values: [1]
                onDragging: (handle, lower, upper) => moves.push([handle, lower, upper])
            }
        })"));
    ASSERT_NE(root, nullptr);
    QQuickItem *knob = h.ui().findByObjectName("sliderHandle");
    QQuickItem *track = h.ui().findByObjectName("sliderTrack");
    ASSERT_TRUE(knob && track);
    const QPoint from = centreOf(knob).toPoint();
    // Two pixels inside the right end, so the drag finishes on the track and still reaches the
    // maximum.
    const QPoint to = track->mapToScene(QPointF(track->width() - 2, track->height() / 2)).toPoint();
    QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, from);
    // Twenty small moves instead of one jump, so that the values in between are passed as well: i
    // = 10 is halfway, and i = 20 lands on `to`.
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(h.window(), from + (to - from) * i / 20, 10);
    }
    QTest::mouseRelease(h.window(), Qt::LeftButton, Qt::NoModifier, to, 10);
    nextTurn();

    // The property holds a JavaScript array, which reaches C++ as a QJSValue and has to be
    // converted before it can be read as a list.
    const QVariantList moves = root->property("moves").value<QJSValue>().toVariant().toList();
    ASSERT_FALSE(moves.isEmpty());
    // Starts at the slider's initial value, so the first report is also checked for not going
    // backwards.
    double last = 1;
    for (const QVariant &move : moves) {
        const QVariantList m = move.toList();
        ASSERT_EQ(m.size(), 3);
        EXPECT_EQ(m[0].toInt(), 0);
        // This slider has one value, so its handle is number 0 and the lower and upper values are
        // equal.
        EXPECT_EQ(m[1].toDouble(), m[2].toDouble());
        EXPECT_EQ(m[1].toDouble(), std::round(m[1].toDouble())); // whole steps
        // Equal neighbours are allowed: several mouse moves may fall on the same step.
        EXPECT_GE(m[1].toDouble(), last);
        last = m[1].toDouble();
    }
    // `last` now holds the final report, which must be the maximum of 5.
    EXPECT_EQ(last, 5);
}

// ---------------------------------------------------------------------------
// Accordions

const char *kTileList = R"(
Item {
    ExpandedTileList {
        objectName: "list"
        width: parent.width
        height: parent.height
        itemCount: 3
        itemBuilder: Component {
            ExpandedTile {
                id: tile
                enabled: tile.index !== 2
                accessibleName: "Question " + (tile.index + 1)
                title: Text { text: "Question" }
                content: Text { text: "Answers " + (tile.index + 1) }
            }
        }
    }
}
)";

TEST(CommonWidgetsFlow, TileListKeepsAtMostOneTileOpen) {
    ModuleHarness h;
    ASSERT_NE(mount(h, document(kTileList)), nullptr);
    QQuickItem *list = h.ui().findByObjectName("list");
    ASSERT_NE(list, nullptr);
    auto *state = list->property("listState").value<ExpandedTileListState *>();
    ASSERT_NE(state, nullptr);
    // Reads the open tiles from the controllers, not from the screen, so the result does not
    // depend on how far an opening or closing has been drawn. More than one open tile would show
    // up as a longer list.
    auto openTiles = [&] {
        QList<int> open;
        for (int i = 0; i < state->itemCount(); ++i) {
            if (state->controllerAt(i)->isExpanded()) {
                open.push_back(i);
            }
        }
        return open;
    };

    ASSERT_TRUE(h.ui().tap("Question 1"));
    EXPECT_EQ(openTiles(), QList<int>{0});
    EXPECT_TRUE(h.ui().waitForItem("Answers 1"));

    ASSERT_TRUE(h.ui().tap("Question 2")); // opening the second closes the first
    EXPECT_EQ(openTiles(), QList<int>{1});
    EXPECT_TRUE(h.ui().waitForItem("Answers 2"));
    EXPECT_TRUE(h.ui().waitForGone("Answers 1"));

    ASSERT_TRUE(h.ui().tap("Question 2")); // tapping the open one closes it
    // "At most one" includes none: closing the open tile does not open another.
    EXPECT_EQ(openTiles(), QList<int>{});
    EXPECT_TRUE(h.ui().waitForGone("Answers 2"));

    // A tile is opened again first, so the click on the disabled one can be seen neither to open
    // that tile nor to close this one.
    ASSERT_TRUE(h.ui().tap("Question 1"));
    QQuickItem *disabled = h.ui().find("Question 3");
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    // The point is clicked directly, so that the mouse event really arrives at the place of the
    // disabled tile.
    clickAt(h, centreOf(disabled)); // a disabled tile does nothing
    nextTurn();
    EXPECT_EQ(openTiles(), QList<int>{0});
    EXPECT_EQ(state->openedCount(), 1);
    h.screenshot("expanded_tiles");
}

const char *kPanelList = R"(
Item {
    id: root
    property int selected: -1
    property var calls: []
    KinuExpansionPanelList {
        objectName: "panels"
        width: parent.width
        onExpansionCallback: (panelIndex, isExpanded) => {
            root.calls.push(panelIndex + ":" + isExpanded)
            if (isExpanded)
                root.selected = panelIndex
        }
        KinuExpansionPanelRadio {
            value: "10"; accessibleName: "Value A"; canTapOnHeader: root.selected !== 0
            headerBuilder: Component { Text { text: "A"; height: 40 } }
            body: Component { Rectangle { height: 60; color: "gold" } }
        }
        KinuExpansionPanelRadio {
            value: "20"; accessibleName: "Value B"; canTapOnHeader: root.selected !== 1
            headerBuilder: Component { Text { text: "B"; height: 40 } }
            body: Component { Rectangle { height: 60; color: "gold" } }
        }
        KinuExpansionPanelRadio {
            value: "30"; accessibleName: "Value C"; canTapOnHeader: root.selected !== 2
            headerBuilder: Component { Text { text: "C"; height: 40 } }
            body: Component { Rectangle { height: 60; color: "gold" } }
        }
    }
}
)";

TEST(CommonWidgetsFlow, PanelListOpensOneAtATimeAndAnOpenPanelThatCannotBeTappedStaysOpen) {
    ModuleHarness h;
    QQuickItem *root = mount(h, document(kPanelList));
    ASSERT_NE(root, nullptr);
    QQuickItem *panels = h.ui().findByObjectName("panels");
    ASSERT_NE(panels, nullptr);
    auto *state = panels->property("listState").value<KinuExpansionPanelListState *>();
    ASSERT_NE(state, nullptr);
    auto calls = [&] {
        return root->property("calls").value<QJSValue>().toVariant().toStringList();
    };
    auto top = [&](const char *header) {
        QQuickItem *item = h.ui().find(QString::fromLatin1(header));
        return item != nullptr ? item->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    auto bottom = [&](const char *header) {
        QQuickItem *item = h.ui().find(QString::fromLatin1(header));
        return item != nullptr ? item->mapToScene(QPointF(0, item->height())).y() : -1.0;
    };
    const qreal listTop = panels->mapToScene(QPointF(0, 0)).y();
    ASSERT_EQ(state->values(), (QStringList{"10", "20", "30"}));

    ASSERT_TRUE(h.ui().tap("Value A"));
    EXPECT_EQ(calls(), QStringList{"0:true"});
    EXPECT_EQ(state->openStates(), (QList<bool>{true, false, false}));
    // The first panel, open, has no gap above it and 16 below its body (60).
    EXPECT_TRUE(waitUntil([&] { return top("Value B") == bottom("Value A") + 60 + 16; }));
    EXPECT_EQ(top("Value A"), listTop);

    QQuickItem *openHeader = h.ui().find("Value A");
    EXPECT_FALSE(openHeader->isEnabled());
    clickAt(h, centreOf(openHeader)); // cannot be closed by a tap
    nextTurn();
    EXPECT_EQ(calls(), QStringList{"0:true"});
    EXPECT_EQ(state->openStates(), (QList<bool>{true, false, false}));

    ASSERT_TRUE(h.ui().tap("Value B")); // another panel opens and closes it
    EXPECT_EQ(calls(), (QStringList{"0:true", "0:false", "1:true"}));
    EXPECT_EQ(state->openStates(), (QList<bool>{false, true, false}));

    ASSERT_TRUE(h.ui().tap("Value C"));
    EXPECT_EQ(state->openStates(), (QList<bool>{false, false, true}));
    // The last panel, open: a gap above it, none below it.
    EXPECT_TRUE(waitUntil([&] {
        return top("Value C") == bottom("Value B") + 16 &&
               panels->height() == bottom("Value C") + 60 - listTop;
    })) << "list height "
        << panels->height();
    h.screenshot("expansion_panels");
}

// ---------------------------------------------------------------------------
// Icon label

// Without a width the label is as wide as its icon, the gap and its text on
// one line, whatever the text becomes (its width and the text's must not
// follow each other round: such a label kept its first width); with one, the
// text wraps in what the icon leaves. Neither logs a warning.
TEST(CommonWidgetsFlow, IconLabelFitsItsTextOrWrapsInItsWidth) {
    ModuleHarness h;
    // Created before the mount, so that warnings given while the labels are being built are
    // collected too.
    MessageLog log;
    QQuickItem *root = mount(h, document(R"(
Column {
    IconLabel { objectName: "free"; icon: "assets/type_icon.svg"; text: "Mobility"; size: 28 }
    IconLabel {
        objectName: "narrow"
        width: 120
        icon: "assets/type_icon.svg"
        text: "Mobility and strength for the whole body"
    }
})"));
    ASSERT_NE(root, nullptr);
    // Sizes are read after a frame, when the layout has been worked out.
    h.ui().waitForFrame();
    QQuickItem *free = h.ui().findByObjectName("free");
    QQuickItem *narrow = h.ui().findByObjectName("narrow");
    ASSERT_NE(free, nullptr);
    ASSERT_NE(narrow, nullptr);
    // The first match is taken; value(0) gives null for an empty list, which the checks below
    // catch.
    const auto textOf = [](QQuickItem *label) {
        return itemsBelow(label,
                          [](QQuickItem *item) {
                              return item->objectName() == QLatin1String("iconLabelText");
                          })
            .value(0);
    };
    QQuickItem *freeText = textOf(free);
    QQuickItem *narrowText = textOf(narrow);
    ASSERT_NE(freeText, nullptr);
    ASSERT_NE(narrowText, nullptr);
    // It follows its text, longer or shorter, and stays on one line.
    for (const char *text : {"Mobility", "Mobility, strength and balance", "Rest"}) {
        SCOPED_TRACE(text);
        // The text is changed on the living label, since a first width that never changes again
        // shows only after a second text. The last text is the shortest, so shrinking is covered
        // as well as growing.
        free->setProperty("text", QString::fromLatin1(text));
        h.ui().waitForFrame();
        EXPECT_EQ(freeText->property("lineCount").toInt(), 1);
        EXPECT_EQ(freeText->width(), freeText->implicitWidth());
        // Icon size 28, gap 8, then the text: a text 60 wide gives a label of 96.
        EXPECT_EQ(free->width(), 28 + 8 + freeText->implicitWidth());
    }
    // No size is given for this label, and its icon takes 24; with the gap of 8 the text starts at
    // 32.
    EXPECT_EQ(narrowText->x(), 24 + 8);
    // The text gets what is left of the fixed width: 120 - 24 - 8 = 88.
    EXPECT_EQ(narrowText->width(), 120 - 24 - 8);
    EXPECT_GT(narrowText->property("lineCount").toInt(), 1);
    // The wrapped text is taller than the icon and sets the height of the label.
    EXPECT_EQ(narrow->height(), narrowText->height());
    QStringList warnings = MessageLog::ofType(QtWarningMsg);
    // Critical messages are added to the warnings, and the check prints them all if there are any.
    warnings += MessageLog::ofType(QtCriticalMsg);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
