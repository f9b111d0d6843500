// health_ring_frame: the 99th percentile of the frame times of the health
// score content while its ring fills from 0 to the score and the page
// expands at the same time, against the same page with the ring hidden,
// measured in the same run. Rendering runs on the UI thread (basic render
// loop) without waiting for the display (swap interval 0); each frame is
// timed from synchronising to swapping, so the time is what a frame costs.

#include "frame_bench.h"

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using kinu::bench::runFor;

namespace {

const char *kWindow = R"(
import QtQuick

Window {
    width: 390
    height: 844
    visible: true
    color: "white"
}
)";

const char *kContent = R"(
import QtQuick
import Kinu.Components

HealthScoreScreenContent {
    width: 390
    height: 844
    score: 0
    canExpand: true
    flags: [
        { label: "Hips", statusColor: "#F05449" },
        { label: "Thoracic Spine", statusColor: "#F1E643" },
        { label: "Ankles", statusColor: "#38BFA7" },
        { label: "Wrists", statusColor: "#000000" },
        { label: "Shoulders", statusColor: "#F1E643" },
        { label: "Neck", statusColor: "#38BFA7" }
    ]
}
)";

// The frame times (ms) of `cycles` cycles of one content, with or without its
// ring: each cycle sets the score from 0 to 72 and "expanded" as the "SEE
// ALL" button does and times the frames of the next 600 ms (both animations
// take 500 ms), then goes back to 0 and the short layout untimed.
std::vector<double> frameTimes(QQmlEngine &engine, QQuickWindow *window, bool withRing,
                               int cycles) {
    QQmlComponent component(&engine);
    component.setData(kContent, QUrl(QStringLiteral("qrc:/bench/HealthRing.qml")));
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    auto *content = qobject_cast<QQuickItem *>(object.get());
    if (content == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    content->setParentItem(window->contentItem());
    component.completeCreate();
    if (QQuickItem *ring = content->findChild<QQuickItem *>(QStringLiteral("healthScoreRing"))) {
        ring->setVisible(withRing);
    }
    runFor(300); // made, drawn and at rest

    std::vector<double> times;
    bool measuring = false;
    const kinu::bench::FrameClock clock(window, [&](double ms) {
        if (measuring) {
            times.push_back(ms);
        }
    });
    for (int cycle = 0; cycle < cycles; ++cycle) {
        measuring = true;
        content->setProperty("score", 72);
        content->setProperty("expanded", true);
        runFor(600);
        measuring = false;
        content->setProperty("score", 0);
        content->setProperty("expanded", false);
        runFor(600);
    }
    return times;
}

double p99(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[(times.size() * 99) / 100];
}

} // namespace

int main(int argc, char *argv[]) {
    kinu::bench::prepareUnthrottledProcess();
    QGuiApplication app(argc, argv);
    kinu::bench::ModuleWindow bench(kWindow);
    QQmlApplicationEngine &engine = bench.engine();
    QQuickWindow *window = bench.window();
    runFor(300);
    frameTimes(engine, window, true, 2); // warm-up: fonts, shadows, pipelines
    frameTimes(engine, window, false, 1);

    // Alternating rounds, so that a busy machine weighs on both sides alike;
    // the percentile is taken over the frames of all rounds of a side.
    std::vector<double> ringed;
    std::vector<double> plain;
    for (int round = 0; round < 7; ++round) {
        const std::vector<double> r = frameTimes(engine, window, true, 6);
        ringed.insert(ringed.end(), r.begin(), r.end());
        const std::vector<double> p = frameTimes(engine, window, false, 6);
        plain.insert(plain.end(), p.begin(), p.end());
    }
    const double ringP99 = p99(ringed);
    const double plainP99 = p99(plain);
    std::printf("health_ring_frame: %.3f ms (%.2f x reference)\n", ringP99,
                plainP99 > 0 ? ringP99 / plainP99 : 0.0);
    std::printf("health_ring_frame_reference: %.3f ms (the same page without the ring; %zu and "
                "%zu frames)\n",
                plainP99, ringed.size(), plain.size());
    return 0;
}
