// video_open_ui_stall: the longest gap between frames of an animated window while a page opens
// in it with a first-visit video (the 5 MB benchmark clip, through the video player service and
// its file cache, until the video's first frame is on screen) over a link with 40 ms before each
// answer (a phone's round trip); its reference is the same page opening in the same window, for
// the same time, with no video (median of the runs).

#include "frame_gaps.h"
#include "median.h"
#include "soundless_players.h"
#include "video_page.h"

#include <await_task.h>
#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module/process_end.h>

#include <QtCore/QElapsedTimer>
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

static int run(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    backend.setFault("/media/", demo::Fault{.delayMs = 40});
    const QString clip =
        QString::fromStdString(backend.baseUrl()) + QStringLiteral("/media/benchmark_5mb.mp4");

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 390
            height: 844
            visible: true
            color: "white"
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
    // Opens the page in the window; the caller deletes it.
    auto openPage = [&] {
        auto *item = qobject_cast<QQuickItem *>(page.create());
        item->setParentItem(window->contentItem());
        return item;
    };
    FrameGaps gaps(window);
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(500));

    bench::SoundlessPlayers players;
    const std::shared_ptr<media::FileCache> &cache = players.cache;
    media::CachedVideoPlayerService &service = players.service;

    const int runs = 11;
    std::vector<double> withVideo;
    std::vector<double> without;
    for (int i = 0; i < runs; ++i) {
        // A URL the cache has not seen: a first visit each time.
        const QString url = clip + QStringLiteral("?visit=%1").arg(i);
        QElapsedTimer opening;
        opening.start();
        gaps.start();
        QQuickItem *item = openPage();
        auto *sink = item->findChild<QObject *>(QStringLiteral("video"))
                         ->property("videoSink")
                         .value<QVideoSink *>();
        auto controller = testing::await(service.getControllerForVideo(url));
        controller->addOutput(sink);
        controller->play();
        testing::await(controller->initialize());
        testing::waitUntil([&] { return controller->framesShown() > 0; }, std::chrono::seconds(30));
        withVideo.push_back(gaps.stop());
        const auto took = std::chrono::milliseconds(opening.elapsed());
        controller.reset();
        delete item;
        cache->clear();
        // The player's teardown settles before the reference is measured.
        testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));

        gaps.start();
        item = openPage();
        testing::waitUntil([] { return false; }, took);
        without.push_back(gaps.stop());
        delete item;
        testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    }
    const double v = median(withVideo);
    const double r = median(without);
    std::printf("video_open_ui_stall: %.1f ms (%.2f x reference; goal 33 ms)\n", v, v / r);
    std::printf("video_open_ui_stall_no_video: %.1f ms (1.00 x reference)\n", r);
    return 0;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
