// What an assistive technology meets, through the accessibility interfaces Qt
// exposes in the real window against the demo backend: greyed-out controls
// that refuse a press, confirm buttons whose models refuse an empty answer,
// dialogs that hide what they cover and hand the focus back, and pages the
// navigation stack covers that are out of reach.

#include "assessment_flow_fixture.h"

#include <features/assessment/provider/assessment_content_model.h>
#include <features/assessment_series/provider/assessment_series_page_model.h>

#include <QtGui/QAccessible>

#include <functional>

using namespace kinu;
using namespace kinu::testing;

namespace {

void walk(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit,
          int depth = 0) {
    if (node == nullptr || depth > 64) {
        return;
    }
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        walk(node->child(i), visit, depth + 1);
    }
}

bool isControl(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton || role == QAccessible::Slider ||
           role == QAccessible::ComboBox;
}

// The controls a screen reader finds under `root` (not flagged invisible).
QList<QAccessibleInterface *> controlsUnder(QAccessibleInterface *root) {
    QList<QAccessibleInterface *> controls;
    walk(root, [&](QAccessibleInterface *node) {
        if (isControl(node->role()) && !node->state().invisible) {
            controls.push_back(node);
        }
    });
    return controls;
}

QStringList namesOf(const QList<QAccessibleInterface *> &nodes) {
    QStringList names;
    for (QAccessibleInterface *node : nodes) {
        names.push_back(node->text(QAccessible::Name));
    }
    return names;
}

QAccessibleInterface *firstWithRole(QAccessibleInterface *root, QAccessible::Role role) {
    QAccessibleInterface *found = nullptr;
    walk(root, [&](QAccessibleInterface *node) {
        if (found == nullptr && node->role() == role && !node->state().invisible) {
            found = node;
        }
    });
    return found;
}

// Where the order a screen reader reads in (the tree's) leaves the order
// drawn: a text or control that starts above the one read before it and does
// not share its row, named "earlier < later". Only what lies on screen counts.
QStringList readingOrderBreaks(QAccessibleInterface *root) {
    QStringList breaks;
    QRect previous;
    QString previousName;
    const QRect screen = root->rect();
    walk(root, [&](QAccessibleInterface *node) {
        const QAccessible::Role role = node->role();
        if (!(isControl(role) || role == QAccessible::Heading || role == QAccessible::StaticText) ||
            node->state().invisible) {
            return;
        }
        const QRect r = node->rect();
        if (r.isEmpty() || !screen.contains(r.center())) {
            return;
        }
        const bool sameRow = r.top() < previous.bottom() && previous.top() < r.bottom();
        if (!previous.isNull() && r.top() < previous.top() && !sameRow) {
            breaks.push_back(previousName + " < " + node->text(QAccessible::Name));
        }
        previous = r;
        previousName = node->text(QAccessible::Name);
    });
    return breaks;
}

void press(QAccessibleInterface *control) {
    ASSERT_NE(control->actionInterface(), nullptr);
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class Accessibility : public AssessmentFlow {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        start({kDemoKey}, {fakeClock()});
    }
    void TearDown() override { QAccessible::setActive(false); }

    QAccessibleInterface *windowNode() {
        return QAccessible::queryAccessibleInterface(h().window());
    }

    int nextPageRequests(int reliefId) const {
        const std::string path = "/api/v1/relief/" + std::to_string(reliefId) + "/next_page";
        int count = 0;
        for (const demo::RecordedRequest &r : backend->requests()) {
            count += r.path == path;
        }
        return count;
    }

    // The companion of type `Companion` of an item on screen.
    template <typename Companion> Companion *companion() {
        for (QQuickItem *item :
             itemsBelow(h().window()->contentItem(), [](QQuickItem *) { return true; })) {
            const QList<Companion *> found =
                item->findChildren<Companion *>(Qt::FindDirectChildrenOnly);
            if (!found.isEmpty()) {
                return found.first();
            }
        }
        return nullptr;
    }
};

// The module's three buttons, greyed out, are reported disabled and a press
// through the accessibility interface does nothing; enabled, the same press
// is a tap.
TEST_F(Accessibility, AGreyedOutControlRefusesAPress) {
    ASSERT_TRUE(h().configure(R"({"startingPage":"directory"})"));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("directory")));
    const char *controls[] = {
        "FilledButton { text: \"Probe\"",
        "TextButton { text: \"Probe\"",
        "RoundedSvgButton { text: \"Probe\"; source: \"assets/icon_close.svg\"",
    };
    for (const char *control : controls) {
        SCOPED_TRACE(control);
        QQuickItem *root = mount(h(), QByteArray(R"(
            import QtQuick
            import Kinu.Components
            Item {
                property int presses: 0
                property bool on: false
                )") + control + R"(; objectName: "probe"; enabled: parent.on
                    onClicked: parent.presses++ }
            })");
        ASSERT_NE(root, nullptr);
        QQuickItem *probe = itemsBelow(root, [](QQuickItem *item) {
                                return item->objectName() == QLatin1String("probe");
                            }).value(0);
        ASSERT_NE(probe, nullptr);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(probe);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->state().disabled);
        press(node);
        nextTurn();
        EXPECT_EQ(root->property("presses").toInt(), 0);

        root->setProperty("on", true);
        EXPECT_FALSE(node->state().disabled);
        press(node);
        EXPECT_TRUE(waitUntil([&] { return root->property("presses").toInt() == 1; }));
        delete root;
    }
}

// The confirm button's model hands nothing on while nothing is chosen,
// whoever calls it: the relief flow stays on its step, the series on its
// question.
TEST_F(Accessibility, AnEmptyAnswerIsNotHandedOn) {
    ASSERT_TRUE(open("relief", "relief-user", std::nullopt, R"("reliefId":3)"));
    ASSERT_TRUE(ui().tap(QStringLiteral("GET STARTED")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("relief-flow")));
    ASSERT_TRUE(closeInfoSheet());
    ASSERT_EQ(textOn(QStringLiteral("assessmentLabel")), QStringLiteral("TOE TOUCH"));
    const int asked = nextPageRequests(3);
    auto *step = companion<AssessmentContentModel>();
    ASSERT_NE(step, nullptr);
    ASSERT_FALSE(step->buttonEnabled());
    QMetaObject::invokeMethod(step, "confirm");
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(nextPageRequests(3), asked) << "an empty answer was handed to the flow";
    EXPECT_EQ(textOn(QStringLiteral("assessmentLabel")), QStringLiteral("TOE TOUCH"));

    ASSERT_TRUE(open("movement-health-dashboard", "series-user") &&
                open("assessments", "series-user"));
    ASSERT_TRUE(tapEntry(QStringLiteral("Shoulder Health")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")) && waitForPageInPlace());
    ASSERT_TRUE(ui().waitFor(
        [&] { return textOn(QStringLiteral("seriesQuestion")) == QLatin1String("QUESTION 1/3"); }));
    auto *series = companion<AssessmentSeriesPageModel>();
    ASSERT_NE(series, nullptr);
    ASSERT_FALSE(series->buttonEnabled());
    QMetaObject::invokeMethod(series, "pressButton");
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(textOn(QStringLiteral("seriesQuestion")), QStringLiteral("QUESTION 1/3"));
}

// An open dialog is a named, modal dialog holding the focus, and the only part of
// the window a screen reader finds; closed, the page is back, and so is the
// focus.
TEST_F(Accessibility, ADialogHidesWhatItCoversAndGivesTheFocusBack) {
    ASSERT_TRUE(open("movement-health-dashboard", "leaver") && open("assessments", "leaver"));
    ASSERT_TRUE(tapEntry(QStringLiteral("Shoulder Health")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")) && waitForPageInPlace());
    settle(h());
    QStringList pageControls = namesOf(controlsUnder(windowNode()));
    ASSERT_TRUE(pageControls.contains(QStringLiteral("Continue")))
        << pageControls.join(", ").toStdString();
    QQuickItem *close = ui().findByObjectName(QStringLiteral("seriesClose"));
    ASSERT_NE(close, nullptr);
    close->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ui().tap(QStringLiteral("seriesClose")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("Leave without finishing?")));
    settle(h());

    QAccessibleInterface *dialog = firstWithRole(windowNode(), QAccessible::Dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Leave without finishing?"));
    EXPECT_TRUE(dialog->state().modal);
    const QStringList inDialog = namesOf(controlsUnder(dialog));
    EXPECT_EQ(namesOf(controlsUnder(windowNode())), inDialog)
        << "a control beneath the dialog is reachable";
    EXPECT_TRUE(inDialog.contains(QStringLiteral("Stay and Finish")))
        << inDialog.join(", ").toStdString();
    EXPECT_TRUE(inDialog.contains(QStringLiteral("Close")));
    QStringList texts;
    walk(dialog, [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::Heading || node->role() == QAccessible::StaticText) {
            texts.push_back(node->text(QAccessible::Name));
        }
    });
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Leave without finishing?"),
                           QStringLiteral("If you leave now, your responses won't be saved.")}));
    QQuickItem *focused = h().window()->activeFocusItem();
    QQuickItem *content = ui().findByObjectName(QStringLiteral("seriesLeaveDialog"));
    ASSERT_NE(content, nullptr);
    QQuickItem *popup = content;
    while (popup->parentItem() != nullptr && !popup->parentItem()->inherits("QQuickOverlay")) {
        popup = popup->parentItem();
    }
    EXPECT_TRUE(focused == popup || popup->isAncestorOf(focused))
        << "the focus stayed beneath the dialog";
    h().screenshot(QStringLiteral("accessibility_leave_dialog"));

    ASSERT_TRUE(ui().tap(QStringLiteral("Stay and Finish")));
    ASSERT_TRUE(ui().waitForGone(QStringLiteral("Leave without finishing?")));
    EXPECT_TRUE(ui().waitFor([&] { return h().window()->activeFocusItem() == close; }));
    EXPECT_TRUE(ui().waitFor([&] { return namesOf(controlsUnder(windowNode())) == pageControls; }))
        << namesOf(controlsUnder(windowNode())).join(", ").toStdString();
}

// The welcome page under the relief flow's steps is out of the tree, and a
// press on its "GET STARTED" opens no second flow page.
TEST_F(Accessibility, ACoveredPageIsOutOfReach) {
    ASSERT_TRUE(open("relief", "relief-user", std::nullopt, R"("reliefId":3)"));
    settle(h());
    QQuickItem *getStarted = ui().find(QStringLiteral("GET STARTED"));
    ASSERT_NE(getStarted, nullptr);
    while (getStarted != nullptr && !getStarted->inherits("QQuickAbstractButton")) {
        getStarted = getStarted->parentItem();
    }
    ASSERT_NE(getStarted, nullptr);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(getStarted);
    ASSERT_NE(button, nullptr);
    press(button);
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("relief-flow")));
    ASSERT_TRUE(waitForPageInPlace());
    ASSERT_TRUE(closeInfoSheet());
    settle(h());

    EXPECT_FALSE(namesOf(controlsUnder(windowNode())).contains(QStringLiteral("GET STARTED")));
    press(button);
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(h().depth(), 2) << "the covered page opened another page";
}

// Each first page, walked as a screen reader walks it: its title is a
// heading, and every control shown has a name.
TEST_F(Accessibility, EachPageHasItsTitleAsAHeadingAndNamedControls) {
    const struct {
        const char *page;
        const char *title;
    } cases[] = {
        {"assessments", "Assessments"},
        {"prescriptions", "Prescriptions"},
        {"minis", "Your Sessions"},
        {"workout", "Session Builder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(open(c.page, "walker"));
        ASSERT_TRUE(ui().waitFor(
            [&] {
                QAccessibleInterface *heading = firstWithRole(windowNode(), QAccessible::Heading);
                return heading != nullptr &&
                       heading->text(QAccessible::Name) == QLatin1String(c.title);
            },
            15s))
            << c.title;
        // Read once the page is laid out: its sections are placed after
        // they are made.
        settle(h());
        for (QAccessibleInterface *control : controlsUnder(windowNode())) {
            EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty())
                << "a control without a name, role " << control->role();
        }
        EXPECT_EQ(readingOrderBreaks(windowNode()).join(" | ").toStdString(), "");
    }
}

// The states a screen reader announces are the ones drawn: the choices of a
// multiple-choice question are radio buttons, the chosen one checked; the
// video slider gives its range and value.
TEST_F(Accessibility, ChoicesAndSlidersReportTheirState) {
    ASSERT_TRUE(open("assessment", "chooser", 110));
    ASSERT_TRUE(closeInfoSheet());
    // The question, drawn with its side word coloured, is read as plain text.
    QStringList texts;
    walk(windowNode(), [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::StaticText) {
            texts.push_back(node->text(QAccessible::Name));
        }
    });
    EXPECT_TRUE(texts.contains(QStringLiteral("How far can you rotate? Left Side")))
        << texts.join(" | ").toStdString();
    auto choices = [&] {
        QList<QAccessibleInterface *> radios;
        for (QAccessibleInterface *control : controlsUnder(windowNode())) {
            if (control->role() == QAccessible::RadioButton) {
                radios.push_back(control);
            }
        }
        return radios;
    };
    auto checkedNames = [&] {
        QStringList names;
        for (QAccessibleInterface *radio : choices()) {
            EXPECT_TRUE(radio->state().checkable);
            if (radio->state().checked) {
                names.push_back(radio->text(QAccessible::Name));
            }
        }
        return names;
    };
    ASSERT_TRUE(ui().waitFor([&] { return choices().size() >= 2; }, 10s)) << [&] {
        QStringList all;
        walk(windowNode(), [&](QAccessibleInterface *node) {
            all.push_back(QString::number(node->role()) + ":" + node->text(QAccessible::Name));
        });
        return all.join(", ").toStdString();
    }();
    EXPECT_TRUE(checkedNames().isEmpty());
    QAccessibleInterface *second = choices().at(1);
    const QString name = second->text(QAccessible::Name);
    press(second);
    EXPECT_TRUE(ui().waitFor([&] { return checkedNames() == QStringList{name}; }))
        << checkedNames().join(", ").toStdString();

    ASSERT_TRUE(open("movement-health-dashboard", "slider") && open("assessments", "slider"));
    ASSERT_TRUE(tapEntry(QStringLiteral("Shoulder Health")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessment-series")) && waitForPageInPlace());
    QAccessibleInterface *slider = nullptr;
    ASSERT_TRUE(ui().waitFor(
        [&] {
            slider = firstWithRole(windowNode(), QAccessible::Slider);
            return slider != nullptr && slider->valueInterface() != nullptr &&
                   slider->valueInterface()->maximumValue().toDouble() > 1;
        },
        15s));
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("Answer"));
    EXPECT_EQ(slider->valueInterface()->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(slider->valueInterface()->currentValue().toDouble(), 0.0);
}

// The health score page read out, in the order it is drawn: its title, the
// score as words, the section's title and each segment with its status in
// words, never by colour alone.
TEST_F(Accessibility, TheHealthScoreIsReadOut) {
    ASSERT_TRUE(open("movement-health-dashboard", "demo-user"));
    settle(h());
    ASSERT_TRUE(ui().tap(QStringLiteral("dashboardTile:health-score")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("health-score")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("healthScoreContent"), 15s));
    settle(h());
    QStringList read;
    walk(windowNode(), [&](QAccessibleInterface *node) {
        if ((node->role() == QAccessible::Heading || node->role() == QAccessible::StaticText) &&
            !node->state().invisible) {
            read.push_back(node->text(QAccessible::Name));
        }
    });
    const QStringList expected = {
        QStringLiteral("Health Score"),         QStringLiteral("72 of 100"),
        QStringLiteral("Body Segments"),        QStringLiteral("Hips: needs attention"),
        QStringLiteral("Thoracic Spine: fair"), QStringLiteral("Ankles: good"),
    };
    EXPECT_EQ(read.mid(0, expected.size()).join(" | ").toStdString(),
              expected.join(" | ").toStdString());
    QAccessibleInterface *title = nullptr;
    walk(windowNode(), [&](QAccessibleInterface *node) {
        if (title == nullptr && node->text(QAccessible::Name) == QLatin1String("Health Score")) {
            title = node;
        }
    });
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->role(), QAccessible::Heading);
}

} // namespace
