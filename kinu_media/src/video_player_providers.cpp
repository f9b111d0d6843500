/*
 * Connects the video player to the providers: it builds the player service from the file cache and
 * options, looks up cached files, and prepares a looping, silent controller for an address.
 */
#include "kinu_media/video_player_providers.h"

namespace kinu {

std::shared_ptr<media::VideoPlayerService> videoPlayerRepository(state::Ref ref) {
    return std::make_shared<media::CachedVideoPlayerService>(ref.watch(fileCacheProvider),
                                                             ref.watch(videoPlayerOptionsProvider));
}

QCoro::Task<std::optional<QString>> cachedFile(state::Ref ref, QString url) {
    const std::shared_ptr<media::FileCache> cache = ref.read(fileCacheProvider);
    std::optional<QString> entry = cache->lookup(url);
    // A miss starts the download and still returns empty without waiting for it, so the file can
    // be found by a later lookup.
    if (!entry) {
        cache->startDownload(url);
    }
    co_return entry;
}

QCoro::Task<std::shared_ptr<media::VideoController>>
VideoPlayerNotifier::build(const QString &argument) {
    // The address and the ref are copied into the coroutine before it first suspends, so nothing
    // after a co_await depends on the caller's string or on this notifier.
    const QString url = argument;
    const state::Ref ref = this->ref();
    const std::shared_ptr<media::VideoPlayerService> service =
        ref.read(videoPlayerRepositoryProvider);
    std::shared_ptr<media::VideoController> controller =
        co_await service->getControllerForVideo(url);
    // Released with the family member, also when that happens while it initialises.
    ref.onDispose([controller] { controller->dispose(); });
    co_await controller->initialize();
    if (ref.mounted()) {
        controller->setLooping(true);
        controller->setVolume(0);
        controller->play();
    }
    co_return controller;
}

} // namespace kinu
