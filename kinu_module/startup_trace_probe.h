#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlAbstractUrlInterceptor>

class QQmlEngine;
class QQuickWindow;

namespace kinu {

// The finer steps of the start-up trace inside the shell's load and its first frame: each QML
// file and picture as the engine asks for it, the window's surface, and the first frame's
// sync, render and swap. Installed only while the trace is on (KINU_STARTUP_TRACE=1).
class StartupTraceProbe : public QObject, public QQmlAbstractUrlInterceptor {
    Q_OBJECT

public:
    // Watches `engine` and the windows the application makes, for the whole run.
    static void installIfTracing(QQmlEngine *engine);

    QUrl intercept(const QUrl &url, DataType type) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StartupTraceProbe(QObject *parent);
    void watchWindow(QQuickWindow *window);

    bool m_windowSeen = false;
};

} // namespace kinu
