// video_open_ui_stall_cold: the longest gap between frames of an animated window while a page
// opens the first video of a fresh process (the 5 MB benchmark clip, a first visit through the
// video player service and its file cache, until its first frame is on screen, over a link with
// 40 ms before each answer), in a process and a window started as the module's are (the media
// backend loaded ahead by prepareApplication, the module attached to the engine, the view's
// VideoWarmup); its reference is the same page
// opening a video later in the same process (warm: the median of the runs after the first).
// Each figure is the median over fresh processes, each of which opens its videos as below.

#include "frame_gaps.h"
#include "median.h"
#include "soundless_players.h"
#include "video_page.h"

#include <await_task.h>
#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtMultimedia/QVideoSink>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cstdio>
#include <vector>

using namespace kinu;

using kinu::bench::FrameGaps;
using kinu::bench::median;

namespace {

class NoPlatform : public kinu::Platform {
public:
    void dismiss() override {}
};

} // namespace

// One fresh process: prints its cold stall and the median of its warm ones, in milliseconds.
static int runOneProcess(int argc, char *argv[]) {
    // As the module's entry starts: nothing of the media backend is loaded before.
    kinu::prepareProcess();
    QGuiApplication app(argc, argv);
    kinu::prepareApplication();
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    backend.setFault("/media/", demo::Fault{.delayMs = 40});
    const QString clip =
        QString::fromStdString(backend.baseUrl()) + QStringLiteral("/media/benchmark_5mb.mp4");

    // The module attached to the engine, as a host attaches it.
    kinu::InProcessHostChannel channel(QStringLiteral(KINU_CHANNEL_NAME));
    NoPlatform platform;
    kinu::KinuModule module(&channel, &platform);
    QQmlApplicationEngine engine;
    module.attach(&engine);
    engine.loadData(R"(
        import QtQuick
        import Kinu.Components
        Window {
            width: 390
            height: 844
            visible: true
            color: "white"
            // The first page: its text, and the module view's VideoWarmup.
            Rectangle {
                anchors.fill: parent
                color: "white"
                VideoWarmup {}
                Text { y: 120; text: "Exercises"; font.pixelSize: 24 }
            }
            Rectangle {
                width: 80; height: 80; x: 20; y: 20; color: "steelblue"
                NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (window == nullptr) {
        return 1;
    }
    QQmlComponent page(&engine);
    if (!bench::loadVideoPage(page)) {
        return 1;
    }
    FrameGaps gaps(window);
    // The host's first page is on screen for a moment before the user opens an exercise.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(500));

    bench::SoundlessPlayers players;
    const std::shared_ptr<media::FileCache> &cache = players.cache;
    media::CachedVideoPlayerService &service = players.service;

    // The first run is the cold one; the rest are warm.
    const int runs = 8;
    std::vector<double> stalls;
    for (int i = 0; i < runs; ++i) {
        const QString url = clip + QStringLiteral("?visit=%1").arg(i);
        gaps.start();
        auto *item = qobject_cast<QQuickItem *>(page.create());
        item->setParentItem(window->contentItem());
        auto *sink = item->findChild<QObject *>(QStringLiteral("video"))
                         ->property("videoSink")
                         .value<QVideoSink *>();
        auto controller = testing::await(service.getControllerForVideo(url));
        controller->addOutput(sink);
        controller->play();
        testing::await(controller->initialize());
        testing::waitUntil([&] { return controller->framesShown() > 0; }, std::chrono::seconds(30));
        stalls.push_back(gaps.stop());
        controller.reset();
        delete item;
        cache->clear();
        // The player's teardown settles before the next run.
        testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    std::printf("%.3f %.3f\n", stalls.front(),
                median(std::vector<double>(stalls.begin() + 1, stalls.end())));
    return 0;
}

// Starts this program afresh for each process's figures (one process has one first video).
static int run(int argc, char *argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--one-process") == 0) {
        return runOneProcess(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const int processes = 5;
    std::vector<double> colds;
    std::vector<double> warms;
    for (int i = 0; i < processes; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one-process")});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "a benchmark process failed\n");
            return 1;
        }
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        colds.push_back(figures.value(0).toDouble());
        warms.push_back(figures.value(1).toDouble());
    }
    const double cold = median(colds);
    const double warm = median(warms);
    std::printf("video_open_ui_stall_cold: %.1f ms (%.2f x warm; goal 33 ms and 1.2 x)\n", cold,
                cold / warm);
    std::printf("video_open_ui_stall_warm: %.1f ms (1.00 x warm)\n", warm);
    return 0;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
