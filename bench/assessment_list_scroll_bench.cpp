// assessment_list_scroll: the assessments list with 1 000 entries (every
// third one completed, a heading every 50) flung for two seconds; the 99th
// percentile of the time between consecutive frames, against a plain
// ListView of 1 000 text rows in a bare window flung the same way.

#include <features/assessments/provider/assessments_provider.h>
#include <module_harness.h>

#include <event_loop.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace kinu;
using namespace kinu::testing;

namespace {

constexpr int kEntries = 1000;
constexpr int kRounds = 5;
constexpr auto kFlingFor = std::chrono::seconds(2);

QList<AssessmentCategory> thousandEntries() {
    QList<AssessmentCategory> categories;
    for (int i = 0; i < kEntries; ++i) {
        if (i % 50 == 0) {
            categories.push_back(
                {.id = i / 50 + 1, .name = QStringLiteral("category %1").arg(i / 50)});
        }
        categories.back().assessmentInfos.push_back(
            {.id = i,
             .name = QStringLiteral("Assessment %1").arg(i),
             .description = QStringLiteral("How far the joint moves, and whether it hurts when it "
                                           "does; entry %1 of the benchmark list.")
                                .arg(i),
             .isCompleted = i % 3 == 0,
             .assessmentId = i});
    }
    return categories;
}

// Flings `list` upwards again and again for kFlingFor; appends to
// `intervals` the time between consecutive frames (ms) while it moves.
void flingAndMeasure(UiDriver &ui, QQuickWindow *window, QQuickItem *list,
                     std::vector<double> &intervals) {
    QElapsedTimer clock;
    clock.start();
    // Frames are reported from the render thread (stamped there), the list's
    // movement on this one.
    std::mutex mutex;
    std::vector<qint64> frames;
    std::vector<std::pair<qint64, qint64>> moving;
    QObject context;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &context,
        [&] {
            const std::lock_guard lock(mutex);
            frames.push_back(clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    // The spans while the list moves, looked at every millisecond.
    auto watchMoving = [&] {
        const bool now = list->property("moving").toBool();
        const bool open = !moving.empty() && moving.back().second < 0;
        if (now && !open) {
            moving.push_back({clock.nsecsElapsed(), -1});
        } else if (!now && open) {
            moving.back().second = clock.nsecsElapsed();
        }
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &context, watchMoving);
    poll.start(1);
    while (clock.elapsed() < std::chrono::milliseconds(kFlingFor).count()) {
        ui.fling(list, QPointF(0, -500));
        waitUntil([&] { return !list->property("flicking").toBool(); },
                  std::chrono::milliseconds(150));
    }
    poll.stop();
    QObject::disconnect(window, nullptr, &context, nullptr);
    if (!moving.empty() && moving.back().second < 0) {
        moving.back().second = clock.nsecsElapsed();
    }
    const std::lock_guard lock(mutex);
    auto whileMoving = [&](qint64 t) {
        return std::any_of(moving.cbegin(), moving.cend(),
                           [t](const auto &span) { return t >= span.first && t <= span.second; });
    };
    for (size_t i = 1; i < frames.size(); ++i) {
        if (whileMoving(frames[i - 1]) && whileMoving(frames[i])) {
            intervals.push_back(static_cast<double>(frames[i] - frames[i - 1]) / 1e6);
        }
    }
    // Back to the top for the next round, without measuring.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    waitUntil([] { return false; }, std::chrono::milliseconds(300));
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);

    std::vector<double> module;
    std::vector<double> plain;

    ModuleHarness h({state::overrideWithValue(assessmentsProvider, thousandEntries())});
    h.configure(R"({"startingPage":"assessments","apiKey":"k","userId":"u"})");
    h.ui().waitForItem(QStringLiteral("assessmentEntry:Assessment 0"), std::chrono::seconds(15));
    QQuickItem *list = h.ui().findByObjectName(QStringLiteral("assessmentsList"));

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 390; height: 844; visible: true
            ListView {
                objectName: "plainList"
                anchors.fill: parent
                model: 1000
                delegate: Text { required property int index; width: ListView.view.width; height: 122; text: "Row " + index }
            }
        })");
    auto *plainWindow = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    waitUntil([&] { return plainWindow->isExposed(); });
    UiDriver plainUi(plainWindow);
    QQuickItem *plainList = plainUi.findByObjectName(QStringLiteral("plainList"));

    if (list == nullptr || plainList == nullptr) {
        std::fprintf(stderr, "assessment_list_scroll: the lists did not come up\n");
        return 1;
    }
    // One window on screen at a time, so that the other one renders nothing
    // meanwhile.
    auto only = [](QQuickWindow *shown, QQuickWindow *hidden) {
        hidden->hide();
        shown->show();
        waitUntil([&] { return shown->isExposed(); });
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
    };
    // Warm up both once (pictures, glyphs, shader caches), then interleave.
    std::vector<double> warmUp;
    only(h.window(), plainWindow);
    flingAndMeasure(h.ui(), h.window(), list, warmUp);
    only(plainWindow, h.window());
    flingAndMeasure(plainUi, plainWindow, plainList, warmUp);
    for (int round = 0; round < kRounds; ++round) {
        only(h.window(), plainWindow);
        flingAndMeasure(h.ui(), h.window(), list, module);
        only(plainWindow, h.window());
        flingAndMeasure(plainUi, plainWindow, plainList, plain);
    }

    const double m = percentile(module, 0.99), p = percentile(plain, 0.99);
    std::printf("assessment_list_scroll: %.1f ms (%.2f x reference)\n", m, m / p);
    std::printf("  p99 frame interval over %zu frames; reference %.1f ms over %zu frames; "
                "medians %.1f and %.1f ms\n",
                module.size(), p, plain.size(), percentile(module, 0.5), percentile(plain, 0.5));
    return 0;
}
