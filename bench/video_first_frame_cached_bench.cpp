// video_first_frame_cached: from making a video controller to its first decoded frame (median),
// for the 5 MB benchmark clip played from the file cache, against the same clip streamed from
// the demo backend on loopback; and against a network with 40 ms before each answer (a phone's
// round trip), where the player's several range requests each pay it.
// video_first_frame_cached_checked: the same from the cache's entry as a video view opens it at
// its first visit in a run, its file checked against its checksum before the player opens it,
// against the file opened unchecked; and the check alone (cache_check_5mb), against the cached
// first frame.

#include "kinu_media/file_cache.h"
#include "kinu_media/video_controller.h"
#include "median.h"
#include "soundless_players.h"

#include <await_task.h>
#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module/process_end.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QNetworkAccessManager>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace kinu;

using kinu::bench::median;

namespace {

// Milliseconds from making a controller with `make` to its first frame.
double timeToFirstFrame(const std::function<std::shared_ptr<media::VideoController>()> &make) {
    QElapsedTimer clock;
    clock.start();
    auto controller = make();
    controller->play();
    testing::await(controller->initialize());
    testing::waitUntil([&] { return controller->framesShown() > 0; }, std::chrono::seconds(20));
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    controller.reset();
    // A released player is deleted a turn later (with the module's deferred work): that settles
    // before the next run is timed.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(200));
    return ms;
}

// Milliseconds from making a controller for `source` to its first frame.
double timeToFirstFrame(const QUrl &source) {
    return timeToFirstFrame([&] {
        return source.isLocalFile()
                   ? media::VideoController::fromFile(source.toLocalFile(), bench::soundless())
                   : media::VideoController::fromNetwork(source, bench::soundless());
    });
}

} // namespace

static int run(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    const QString url =
        QString::fromStdString(backend.baseUrl()) + QStringLiteral("/media/benchmark_5mb.mp4");

    QTemporaryDir folder;
    QNetworkAccessManager network;
    media::FileCache cache({.folder = folder.path()}, &network);
    testing::await(cache.download(url));

    const int runs = 9;
    std::vector<double> cached;
    std::vector<double> streamed;
    for (int i = 0; i < runs; ++i) {
        cached.push_back(timeToFirstFrame(QUrl::fromLocalFile(*cache.lookup(url))));
        streamed.push_back(timeToFirstFrame(QUrl(url)));
    }
    std::vector<double> checked;
    for (int i = 0; i < runs; ++i) {
        // A cache as a new run of the module opens it: no file checked yet.
        media::FileCache fresh({.folder = folder.path()}, &network);
        const QString path = *fresh.lookup(url);
        checked.push_back(timeToFirstFrame([&] {
            return media::VideoController::fromCacheEntry(&fresh, url, path, bench::soundless());
        }));
    }
    std::vector<double> checks;
    for (int i = 0; i < runs; ++i) {
        media::FileCache fresh({.folder = folder.path()}, &network);
        fresh.count();
        QElapsedTimer clock;
        clock.start();
        testing::await(fresh.verify(url));
        checks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    backend.setFault("/media/", demo::Fault{.delayMs = 40});
    std::vector<double> slow;
    for (int i = 0; i < runs; ++i) {
        slow.push_back(timeToFirstFrame(QUrl(url)));
    }
    backend.clearFaults();

    const double c = median(cached);
    const double s = median(streamed);
    const double w = median(slow);
    const double k = median(checked);
    std::printf("video_first_frame_cached: %.1f ms (%.2f x reference)\n", c, c / s);
    std::printf("video_first_frame_cached_checked: %.1f ms (%.2f x reference)\n", k, k / c);
    const double v = median(checks);
    std::printf("cache_check_5mb: %.2f ms (%.3f x reference)\n", v, v / c);
    std::printf("video_first_frame_cached_vs_slow_network: %.1f ms (%.2f x reference)\n", c, c / w);
    std::printf("video_first_frame_streamed: %.1f ms (1.00 x reference)\n", s);
    std::printf("video_first_frame_streamed_slow_network: %.1f ms (1.00 x reference)\n", w);
    return 0;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
