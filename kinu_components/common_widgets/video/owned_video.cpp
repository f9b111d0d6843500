/*
 * Makes a video controller, links it to an output and starts it in the background. open() has to
 * come before initialize(), which works on the controller made there; setOutput() may come before
 * or after open(), as both relink with what is known by then.
 */
#include "common_widgets/video/owned_video.h"

#include "companion/module_handle.h"
#include "kinu_media/file_cache_provider.h"
#include "kinu_media/video_player_providers.h"

#include <kinu_state/fire_and_forget.h>

namespace kinu {

namespace {

// The arguments are taken by value because they must live in the coroutine across the wait, during
// which the owner or the controller may be destroyed; the QPointers then read as null.
QCoro::Task<> initializeFor(QPointer<QObject> owner, QPointer<media::VideoController> controller,
                            std::function<void()> whenReady) {
    try {
        if (controller) {
            co_await controller->initialize();
        }
    } catch (const std::exception &) {
        // Only a rethrown error leaves the coroutine for fireAndForget(); the others end here, and
        // whenReady does not run.
        if (controller && controller->failedToOpen()) {
            throw;
        }
        co_return;
    }
    if (owner && whenReady) {
        whenReady();
    }
}

} // namespace

OwnedVideo::~OwnedVideo() {
    m_link.unlink();
}

media::VideoController *OwnedVideo::open(ModuleHandle *module, const QString &url,
                                         const std::optional<QString> &cachedFile) {
    media::VideoPlayerOptions options;
    media::FileCache *cache = nullptr;
    if (module != nullptr) {
        options = module->container().read(videoPlayerOptionsProvider);
        cache = module->container().read(fileCacheProvider).get();
    }
    m_controller = media::videoControllerFor(cache, url, cachedFile, options);
    m_link.link(m_controller.get(), m_output);
    return m_controller.get();
}

void OwnedVideo::initialize(const char *what, QObject *owner, std::function<void()> whenReady) {
    state::fireAndForget(initializeFor(owner, m_controller.get(), std::move(whenReady)), what);
}

void OwnedVideo::setOutput(QObject *output) {
    m_output = output;
    m_link.link(m_controller.get(), m_output);
}

} // namespace kinu
