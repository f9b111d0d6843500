/*
 * Adds finer marks to the start-up trace from three sources: the QML engine's URL requests, the
 * events passing through the application object, and the scene graph signals of the first Qt Quick
 * window. The first two are set up at installation; the third follows once the event filter sees
 * that window's surface created. It just observes: URLs come back unchanged and events go on as
 * usual.
 */
#include "startup_trace_probe.h"

#include "startup_trace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QPlatformSurfaceEvent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

namespace kinu {

void StartupTraceProbe::installIfTracing(QQmlEngine *engine) {
    if (!startupTrace::enabled() || engine == nullptr) {
        return;
    }
    auto *probe = new StartupTraceProbe(engine);
    engine->addUrlInterceptor(probe);
    // Filtering on the application object catches the window's events although the window does not
    // exist yet.
    QCoreApplication::instance()->installEventFilter(probe);
}

StartupTraceProbe::StartupTraceProbe(QObject *parent)
    : QObject(parent) {}

QUrl StartupTraceProbe::intercept(const QUrl &url, DataType type) {
    if (type == QmlFile || type == UrlString) {
        const QString name = QFileInfo(url.path()).fileName();
        if (!name.isEmpty() && name != QLatin1String("qmldir")) {
            startupTrace::mark(qPrintable(QStringLiteral("  asked for ") + name));
        }
    }
    return url;
}

bool StartupTraceProbe::eventFilter(QObject *watched, QEvent *event) {
    if (!m_windowSeen && event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
            // Set after the cast succeeds, so the surface of another kind of window does not use
            // up the one chance.
            m_windowSeen = true;
            startupTrace::mark("  window surface made");
            watchWindow(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupTraceProbe::watchWindow(QQuickWindow *window) {
    const auto once = [](const char *step) {
        // Each connection gets its own done flag, because the synchronizing and recording signals
        // repeat with every frame.
        return [step, done = false]() mutable {
            if (!std::exchange(done, true)) {
                startupTrace::mark(step);
            }
        };
    };
    // Direct connections run the mark on the emitting thread, so its time is that of the step
    // itself.
    connect(window, &QQuickWindow::sceneGraphInitialized, this,
            once("  scene graph made (render thread)"), Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, once("  first sync started"),
            Qt::DirectConnection);
    connect(window, &QQuickWindow::afterSynchronizing, this, once("  first sync done"),
            Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRenderPassRecording, this, once("  first frame recorded"),
            Qt::DirectConnection);
}

} // namespace kinu
