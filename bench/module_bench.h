#pragma once

// What the benchmarks that drive the real module in its harness share: a
// tap's time to the frame that shows its result, and a QML piece shown above
// the pages.

#include <event_loop.h>
#include <module_harness.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <chrono>
#include <cstdio>

namespace kinu::bench {

// Milliseconds from tapping `target` to the first frame swapped once `arrived` holds (waiting
// at most `limit`).
template <class Arrived>
double tapToFrame(testing::ModuleHarness &h, const QString &target, Arrived arrived,
                  std::chrono::milliseconds limit) {
    bool swapped = false;
    QElapsedTimer clock;
    // Frames are reported from the render thread; the context object drops
    // the reports still queued when it goes.
    QObject context;
    QObject::connect(h.window(), &QQuickWindow::frameSwapped, &context, [&] {
        if (!swapped && arrived()) {
            swapped = true;
        }
    });
    // The wait for the target to come to rest, and the pointer's move onto
    // it, come before the clock starts: only the tap is timed.
    QQuickItem *item = h.ui().waitForTappable(target);
    if (item != nullptr) {
        QTest::mouseMove(
            h.window(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    clock.start();
    h.ui().tapNow(item);
    h.window()->update();
    testing::waitUntil([&] { return swapped; }, limit);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Shows the QML document `qml` (named `url`) above the pages; the caller owns the item. None
// (with the reason printed) when it does not compile.
inline QQuickItem *mountAbovePages(testing::ModuleHarness &h, const QByteArray &qml,
                                   const QUrl &url) {
    QQmlComponent component(qmlEngine(h.window()));
    component.setData(qml, url);
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (item == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(h.window()->contentItem());
    item->setZ(1000);
    return item;
}

} // namespace kinu::bench
