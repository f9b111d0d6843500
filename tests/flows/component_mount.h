#pragma once

// Helpers of the component flow tests: build a piece of QML in the module's
// engine over the current page, and look at what it draws.

#include "module_harness.h"

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <functional>

namespace kinu::testing {

// Every item below `root` (itself included) for which `match` holds.
inline QList<QQuickItem *> itemsBelow(QQuickItem *root,
                                      const std::function<bool(QQuickItem *)> &match) {
    QList<QQuickItem *> found;
    if (root == nullptr) {
        return found;
    }
    if (match(root)) {
        found.push_back(root);
    }
    for (QQuickItem *child : root->childItems()) {
        found += itemsBelow(child, match);
    }
    return found;
}

// Waits for the next frame, so that layouts have placed their items.
inline void settle(ModuleHarness &h) {
    // No page transition running, then one more frame drawn.
    waitUntil(
        [&h] {
            return itemsBelow(h.window()->contentItem(),
                              [](QQuickItem *item) {
                                  return item->inherits("QQuickStackView") &&
                                         item->property("busy").toBool();
                              })
                .isEmpty();
        },
        std::chrono::seconds(5));
    h.ui().waitForFrame();
}

// Makes the QML document `qml` (it imports what it needs) in the harness's
// engine and shows it above the page, filling the window. Null (and a test
// failure) when it does not build.
inline QQuickItem *mount(ModuleHarness &h, const QByteArray &qml) {
    QQmlEngine *engine = qmlEngine(h.window());
    QQmlComponent component(engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Mounted.qml")));
    QObject *object = component.create();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item == nullptr) {
        ADD_FAILURE() << component.errorString().toStdString();
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(h.window()->contentItem());
    item->setParentItem(h.window()->contentItem());
    item->setZ(1000);
    item->setSize(h.window()->size());
    settle(h);
    return item;
}

// Whether `item` is an instance of the QML component `typeName` (or of one
// derived from it).
inline bool isQmlType(const QQuickItem *item, const char *typeName) {
    const QByteArray prefix = QByteArray(typeName) + "_QMLTYPE_";
    for (const QMetaObject *m = item->metaObject(); m != nullptr; m = m->superClass()) {
        if (QByteArray(m->className()).startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

// The drop shadows below `root` that are drawn (visible with their ancestors).
inline QList<QQuickItem *> drawnShadows(QQuickItem *root) {
    return itemsBelow(
        root, [](QQuickItem *item) { return isQmlType(item, "KinuShadow") && item->isVisible(); });
}

// What the window shows now, in logical pixels.
inline QImage grab(ModuleHarness &h) {
    QImage image = h.window()->grabWindow();
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(h.window()->size());
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colour at `scenePoint` of a grabbed window.
inline QColor pixelAt(const QImage &image, QPointF scenePoint) {
    return image.pixelColor(scenePoint.toPoint());
}

} // namespace kinu::testing
