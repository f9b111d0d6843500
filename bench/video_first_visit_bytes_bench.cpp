// video_first_visit_bytes: body bytes the demo backend sends for a first visit to the 5 MB
// benchmark clip (the shared widget's controller streams it and plays it through once while
// the cache copies it), as a multiple of the file's size; and for a second visit.

#include "soundless_players.h"

#include <await_task.h>
#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module/process_end.h>

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>

#include <cstdio>

using namespace kinu;

namespace {

// Plays `url` as a view would, once through (and until the cache has it).
void visit(media::CachedVideoPlayerService &service, media::FileCache &cache, const QString &url) {
    auto controller = testing::await(service.getControllerForVideo(url));
    controller->play();
    testing::await(controller->initialize());
    testing::waitUntil([&] { return !controller->playRequested() && cache.contains(url); },
                       std::chrono::seconds(60));
    controller.reset();
    testing::nextTurn();
}

} // namespace

static int run(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();
    const std::string path = "/media/benchmark_5mb.mp4";
    const QString url = QString::fromStdString(backend.baseUrl() + path);

    bench::SoundlessPlayers players;
    const std::shared_ptr<media::FileCache> &cache = players.cache;
    media::CachedVideoPlayerService &service = players.service;

    visit(service, *cache, url);
    const double size = static_cast<double>(QFileInfo(*cache->lookup(url)).size());
    const double first = static_cast<double>(backend.bytesServed(path));
    backend.reset();
    visit(service, *cache, url);
    const double second = static_cast<double>(backend.bytesServed(path));

    std::printf("video_first_visit_bytes: %.0f bytes (%.2f x reference)\n", first, first / size);
    std::printf("video_second_visit_bytes: %.0f bytes (%.2f x reference)\n", second, second / size);
    return 0;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
