#pragma once

// What the frame benchmarks share: rendering on the UI thread without waiting
// for the display, the module attached to the engine that loads the
// benchmark's window, and a clock that times each frame from synchronising
// to swapping, so that a time is what the frame costs to make.

#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QSurfaceFormat>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace kinu::bench {

// Before the application exists: the basic render loop (frames made on the
// UI thread) and a swap interval of 0 (no wait for the display).
inline void prepareUnthrottledProcess() {
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    kinu::prepareProcess();
}

inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The module on an engine, as a host attaches it, with the window the
// benchmark loads; the process exits when the window does not load.
class ModuleWindow {
public:
    explicit ModuleWindow(const char *qml)
        : channel_(QStringLiteral(KINU_CHANNEL_NAME))
        , module_(&channel_, &platform_) {
        kinu::prepareApplication();
        module_.attach(&engine_);
        engine_.loadData(qml);
        if (engine_.rootObjects().isEmpty()) {
            std::fprintf(stderr, "the benchmark's window did not load\n");
            std::exit(1);
        }
        window_ = qobject_cast<QQuickWindow *>(engine_.rootObjects().constFirst());
    }

    QQuickWindow *window() const { return window_; }
    QQmlApplicationEngine &engine() { return engine_; }
    kinu::KinuModule &module() { return module_; }

private:
    class NoPlatform : public kinu::Platform {
    public:
        void dismiss() override {}
    };

    kinu::InProcessHostChannel channel_;
    NoPlatform platform_;
    kinu::KinuModule module_;
    QQmlApplicationEngine engine_;
    QQuickWindow *window_ = nullptr;
};

// Calls `onFrame` with each frame's cost in milliseconds while it lives.
class FrameClock {
public:
    FrameClock(QQuickWindow *window, std::function<void(double)> onFrame)
        : onFrame_(std::move(onFrame)) {
        begin_ = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [this] { frame_.start(); },
            Qt::DirectConnection);
        end_ = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (frame_.isValid()) {
                    onFrame_(static_cast<double>(frame_.nsecsElapsed()) / 1e6);
                }
            },
            Qt::DirectConnection);
    }
    ~FrameClock() {
        QObject::disconnect(begin_);
        QObject::disconnect(end_);
    }
    FrameClock(const FrameClock &) = delete;
    FrameClock &operator=(const FrameClock &) = delete;

private:
    std::function<void(double)> onFrame_;
    QElapsedTimer frame_;
    QMetaObject::Connection begin_;
    QMetaObject::Connection end_;
};

} // namespace kinu::bench
