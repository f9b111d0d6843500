// config_to_frame: a "getResult" that changes the starting page, to the first
// frame of the new page (median), against a bare StackView in a bare window
// replacing one trivial page with another, measured the same way.

#include "median.h"
#include <module_harness.h>

#include <event_loop.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kinu::testing;

using kinu::bench::median;

namespace {

// Milliseconds from `change` to the first frame swapped once `arrived` holds.
template <class Change, class Arrived>
double timeToFrame(QQuickWindow *window, Change change, Arrived arrived) {
    bool swapped = false;
    QElapsedTimer clock;
    // Frames are reported from the render thread; the context object drops
    // the reports still queued when it goes.
    QObject context;
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&] {
        if (arrived()) {
            swapped = true;
        }
    });
    clock.start();
    change();
    waitUntil([&] { return swapped; }, std::chrono::seconds(10));
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return ms;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    const int runs = 21;

    std::vector<double> module;
    {
        ModuleHarness h;
        const char *pages[] = {R"({"startingPage":"relief"})", R"({"startingPage":"minis"})"};
        const char *routes[] = {"empty-keys", "minis"};
        for (int i = 0; i < runs; ++i) {
            const int k = i % 2;
            module.push_back(timeToFrame(
                h.window(), [&] { h.configure(pages[k]); },
                [&] { return h.currentRouteName() == QLatin1String(routes[k]); }));
        }
    }

    std::vector<double> bare;
    {
        QQmlApplicationEngine engine;
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                width: 390; height: 844; visible: true
                property int generation: 0
                property alias stack: stack
                Component { id: page; Page { property int generation; Text { anchors.centerIn: parent; text: "page " + generation } } }
                StackView { id: stack; anchors.fill: parent; initialItem: page }
                function next() { generation++; stack.replace(null, page, { generation: generation }, StackView.Immediate) }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        waitUntil([&] { return window->isExposed(); });
        for (int i = 0; i < runs; ++i) {
            const int target = window->property("generation").toInt() + 1;
            bare.push_back(timeToFrame(
                window, [&] { QMetaObject::invokeMethod(window, "next"); },
                [&] {
                    QObject *stack = window->property("stack").value<QObject *>();
                    QObject *item = stack->property("currentItem").value<QObject *>();
                    return item != nullptr && item->property("generation").toInt() == target;
                }));
        }
    }

    const double m = median(module), b = median(bare);
    std::printf("config_to_frame: %.1f ms (%.2f x reference)\n", m, m / b);
    return 0;
}
