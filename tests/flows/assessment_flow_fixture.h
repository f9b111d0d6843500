#pragma once

// The assessment flows' common ground: a flow against the demo backend with
// the shipped assessments, and the few gestures the assessment screens need
// (closing the information sheet, moving a slider, finding an entry further
// down the list).

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <persistence/usage_data_manager.h>

#include <event_loop.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kinu::testing {

using namespace std::chrono_literals;

class AssessmentFlow : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}); }

    // Configures the module against the backend and waits for the first page.
    // `extra` is added to the message as it is (`"theme":{...}`).
    bool open(const std::string &startingPage, const std::string &userId,
              std::optional<int> assessmentId = std::nullopt, const std::string &extra = {}) {
        std::string fields;
        if (assessmentId) {
            fields = R"("assessmentId":)" + std::to_string(*assessmentId);
        }
        if (!extra.empty()) {
            fields += (fields.empty() ? "" : ",") + extra;
        }
        return h().configure(hostMessage(startingPage, userId, fields)) &&
               h().waitForRoute(QString::fromStdString(startingPage));
    }

    UsageData usage() { return h().container().read(usageDataManagerProvider); }

    // The bodies the backend received on POST /api/v1/assessment_values.
    std::vector<boost::json::value> posted() const {
        std::vector<boost::json::value> bodies;
        for (const std::string &body : backend->postedAssessmentValues()) {
            bodies.push_back(boost::json::parse(body));
        }
        return bodies;
    }

    // The text of the item with `objectName` on screen, or none.
    std::optional<QString> textOn(const QString &objectName) {
        QQuickItem *item = ui().findByObjectName(objectName);
        return item != nullptr ? std::optional<QString>(UiDriver::textOf(item)) : std::nullopt;
    }

    bool onScreen(const QString &objectNameOrText) {
        return ui().find(objectNameOrText) != nullptr;
    }

    // Waits until the navigation stack's page transition has ended (the stack
    // takes no input meanwhile).
    bool waitForPageInPlace() {
        return ui().waitFor([&] {
            QQuickItem *stack = ui().findByObjectName(QStringLiteral("navigationStack"));
            return stack != nullptr && !stack->property("busy").toBool();
        });
    }

    // Waits until an open drop-down panel has finished opening (200 ms after
    // the tap): its body at the full height of its content, faded in.
    bool waitForOpenedPanel() {
        return ui().waitFor([&] {
            for (QQuickItem *body : ui().findAll(QStringLiteral("expansionPanelBody"))) {
                const QList<QQuickItem *> content = body->childItems();
                if (!content.isEmpty() && content.first()->implicitHeight() > 0 &&
                    body->height() == content.first()->implicitHeight() &&
                    content.first()->opacity() == 1.0) {
                    return true;
                }
            }
            return false;
        });
    }

    // Waits for the information sheet to open by itself, then closes it with a
    // tap above it.
    bool closeInfoSheet() {
        if (!ui().waitForItem(QStringLiteral("assessmentInfoSheetContent"), 10s)) {
            return false;
        }
        settle(h());
        ui().tapAt(QPointF(195, 40));
        return ui().waitForGone(QStringLiteral("assessmentInfoSheetContent"), 5s);
    }

    // Presses the slider with `objectName` at `fraction` of its track and lets
    // go there; returns the position it reports.
    std::optional<qreal> slideTo(const QString &objectName, qreal fraction) {
        QQuickItem *slider = nullptr;
        if (!ui().waitFor(
                [&] {
                    // On screen or scrolled below it; not one on a page
                    // covered by another (those are disabled).
                    const QList<QQuickItem *> found =
                        itemsBelow(h().window()->contentItem(), [&](QQuickItem *item) {
                            return item->objectName() == objectName && item->isVisible() &&
                                   item->isEnabled() && item->width() > 0;
                        });
                    slider = found.isEmpty() ? nullptr : found.constFirst();
                    return slider != nullptr;
                },
                15s)) {
            return std::nullopt;
        }
        settle(h());
        // Large text can push the slider below the window (and under the
        // button docked at its bottom): its page is scrolled to bring the
        // slider to the middle of the view.
        for (QQuickItem *view = slider->parentItem(); view != nullptr; view = view->parentItem()) {
            if (view->inherits("QQuickFlickable")) {
                const QRectF box = slider->mapRectToItem(view, slider->boundingRect());
                if (box.bottom() > view->height() - 96) {
                    const qreal end = view->property("contentHeight").toReal() - view->height();
                    const qreal y =
                        view->property("contentY").toReal() + box.center().y() - view->height() / 2;
                    view->setProperty("contentY", std::clamp(y, qreal(0), std::max(qreal(0), end)));
                    ui().waitForFrame();
                }
                break;
            }
        }
        // The handle (35 wide) travels over the track less its own width.
        const qreal handle = 35;
        const qreal x = handle / 2 + fraction * (slider->width() - handle);
        const QPointF from = slider->mapToScene(QPointF(handle / 2, slider->height() / 2));
        const QPointF to = slider->mapToScene(QPointF(x, slider->height() / 2));
        ui().drag(from, to, 6);
        nextTurn();
        return slider->property("value").toReal();
    }

    // Flings the list until the entry named `name` rests with its middle in
    // view.
    bool scrollToEntry(const QString &name) {
        const QString key = QStringLiteral("assessmentEntry:") + name;
        QQuickItem *list = ui().findByObjectName(QStringLiteral("assessmentsList"));
        if (list == nullptr) {
            return false;
        }
        // Where the entry's middle is: -1 above the view, 0 in it, 1 below it
        // (or not made yet: further down).
        auto where = [&] {
            QQuickItem *entry = ui().findByObjectName(key);
            if (entry == nullptr) {
                return 1;
            }
            const QPointF middle =
                entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
            const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                                    .adjusted(0, 40, 0, -40);
            return middle.y() < view.top() ? -1 : (middle.y() > view.bottom() ? 1 : 0);
        };
        // The rows come with the list; wait for them before judging.
        waitUntil([&] { return list->property("count").toInt() > 0; }, 5s);
        waitUntil([&] { return where() == 0; }, 1s);
        for (int i = 0; i < 12; ++i) {
            waitUntil([&] { return !list->property("moving").toBool(); }, 3s);
            const int side = where();
            if (side == 0) {
                return true;
            }
            ui().fling(list, QPointF(0, side > 0 ? -250 : 250));
        }
        return false;
    }

    ::testing::AssertionResult tapEntry(const QString &name) {
        if (!ui().waitForItem(QStringLiteral("assessmentsList"), 15s)) {
            return ::testing::AssertionFailure() << "no list";
        }
        // Rows above can still grow as their pictures arrive and push the
        // entry out of view: then it is scrolled to again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!scrollToEntry(name)) {
                return ::testing::AssertionFailure() << "no entry " << name.toStdString();
            }
            if (ui().tap(QStringLiteral("assessmentEntry:") + name, 2s)) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no tap on " << name.toStdString();
    }
};

} // namespace kinu::testing
