// shadow_frame_cost: the mean frame time of a page of 50 RoundedContainers
// with their drop shadows, scrolling without pause, against the same page
// with the shadows switched off by the theme (hideDropShadow), measured in
// the same run. Rendering runs on the UI thread (basic render loop) without
// waiting for the display (swap interval 0), and each frame is timed from
// synchronising to swapping, so the time is what a frame costs to make.

#include "median.h"
#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QSurfaceFormat>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>
#include <vector>

using kinu::bench::median;

namespace {

class NoPlatform : public kinu::Platform {
public:
    void dismiss() override {}
};

const char *kPage = R"(
import QtQuick
import Kinu.Components

Window {
    width: 390
    height: 844
    visible: true
    color: "white"

    ListView {
        id: list
        anchors.fill: parent
        model: 50
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        cacheBuffer: 0
        delegate: RoundedContainer {
            required property int index
            x: 16
            width: ListView.view.width - 32
            height: 96
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: "Card " + (parent.parent ? index + 1 : 0)
                font: Theme.text.headlineSmall
                color: Theme.colors.kinuNavy
            }
        }
        // Scroll through the whole list and back, continuously.
        SequentialAnimation on contentY {
            loops: Animation.Infinite
            NumberAnimation { from: -16; to: 50 * 108 - 844; duration: 3000 }
            NumberAnimation { from: 50 * 108 - 844; to: -16; duration: 3000 }
        }
    }
}
)";

// Mean milliseconds a frame takes to make (synchronise, render, swap) over
// `durationMs`, after a warm-up. The frames are paced by the animation
// timer, so the time between them would only show the pacing.
double meanFrameMs(QQuickWindow *window, int durationMs) {
    QEventLoop loop;
    QElapsedTimer frame;
    double total = 0;
    int frames = 0;
    bool measuring = false;
    auto begin = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [&] { frame.start(); },
        Qt::DirectConnection);
    auto end = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (measuring && frame.isValid()) {
                total += static_cast<double>(frame.nsecsElapsed()) / 1e6;
                ++frames;
            }
        },
        Qt::DirectConnection);
    QTimer::singleShot(300, &loop, &QEventLoop::quit); // warm-up
    loop.exec();
    measuring = true;
    QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(begin);
    QObject::disconnect(end);
    return frames > 0 ? total / frames : 0.0;
}

void configure(kinu::KinuModule &module, bool hideDropShadow) {
    const QString json = hideDropShadow
                             ? QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":true}}})")
                             : QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":false}}})");
    QCoro::Task<QString> task = module.receiveConfiguration(json);
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit); // the theme reaches the page
    loop.exec();
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    kinu::prepareProcess();
    QGuiApplication app(argc, argv);
    kinu::prepareApplication();

    kinu::InProcessHostChannel channel(QStringLiteral(KINU_CHANNEL_NAME));
    NoPlatform platform;
    kinu::KinuModule module(&channel, &platform);
    QQmlApplicationEngine engine;
    module.attach(&engine);
    engine.loadData(kPage);
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());

    // Alternating rounds, so that a busy machine weighs on both sides alike;
    // the ratio is the median of the rounds' ratios.
    std::vector<double> shadowed;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < 9; ++round) {
        configure(module, false);
        shadowed.push_back(meanFrameMs(window, 1000));
        configure(module, true);
        plain.push_back(meanFrameMs(window, 1000));
        ratios.push_back(plain.back() > 0 ? shadowed.back() / plain.back() : 0.0);
    }
    std::printf("shadow_frame_cost: %.3f ms (%.2f x reference)\n", median(shadowed),
                median(ratios));
    std::printf("shadow_frame_reference: %.3f ms (the same page without shadows)\n", median(plain));
    return 0;
}
