// shadow_frame_cost: the mean frame time of a page of 50 RoundedContainers
// with their drop shadows, scrolling without pause, against the same page
// with the shadows switched off by the theme (hideDropShadow), measured in
// the same run. Rendering runs on the UI thread (basic render loop) without
// waiting for the display (swap interval 0), and each frame is timed from
// synchronising to swapping, so the time is what a frame costs to make.

#include "frame_bench.h"
#include "median.h"

#include <QtGui/QGuiApplication>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>
#include <vector>

using kinu::bench::median;

namespace {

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
    double total = 0;
    int frames = 0;
    bool measuring = false;
    const kinu::bench::FrameClock clock(window, [&](double ms) {
        if (measuring) {
            total += ms;
            ++frames;
        }
    });
    kinu::bench::runFor(300); // warm-up
    measuring = true;
    kinu::bench::runFor(durationMs);
    return frames > 0 ? total / frames : 0.0;
}

void configure(kinu::KinuModule &module, bool hideDropShadow) {
    const QString json = hideDropShadow
                             ? QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":true}}})")
                             : QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":false}}})");
    QCoro::Task<QString> task = module.receiveConfiguration(json);
    kinu::bench::runFor(200); // the theme reaches the page
}

} // namespace

int main(int argc, char *argv[]) {
    kinu::bench::prepareUnthrottledProcess();
    QGuiApplication app(argc, argv);
    kinu::bench::ModuleWindow bench(kPage);
    kinu::KinuModule &module = bench.module();
    QQuickWindow *window = bench.window();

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
