/*
 * Hands the engine's first root object to the caller before the event loop starts, then blocks in
 * that loop until the application quits.
 */
#include "window_loop.h"

#include "first_frame_probe.h"

#include <module/loaded_libraries.h>

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

namespace kinu {

int runWindow(QQmlApplicationEngine &engine, const std::function<void(QQuickWindow *)> &shown) {
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // `shown` is empty by default, and calling an empty std::function throws.
    if (shown) {
        shown(window);
    }
    FirstFrameProbe::installIfRequested(window);
    const int status = QGuiApplication::exec();
    keepLoadedLibraries();
    return status;
}

} // namespace kinu
