#pragma once

#include "kinu_media/cached_video_player_service.h"
#include "kinu_media/file_cache_provider.h"
#include "kinu_media/media_providers.h"
#include "kinu_media/video_player_notifier.h"
#include "kinu_media/video_player_options.h"

#include <kinu_state/kinu_state.h>

#include <memory>
#include <optional>

namespace kinu {

// The player options of every video controller of the module: sound mixed with the other
// audio, paused in the background.
inline const state::Provider<media::VideoPlayerOptions> videoPlayerOptionsProvider{
    "videoPlayerOptionsProvider",
    [](state::Ref ref) {
        media::VideoPlayerOptions options;
        options.lifecycle = ref.watch(appLifecycleProvider).get();
        return options;
    },
    state::Lifetime::KeepAlive};

std::shared_ptr<media::VideoPlayerService> videoPlayerRepository(state::Ref ref);

// The video player service, kept for the whole run.
inline const state::Provider<std::shared_ptr<media::VideoPlayerService>>
    videoPlayerRepositoryProvider{"videoPlayerRepositoryProvider", &videoPlayerRepository,
                                  state::Lifetime::KeepAlive};

// The cached file of a video URL, or none; a first visit starts fetching it into the cache.
QCoro::Task<std::optional<QString>> cachedFile(state::Ref ref, QString url);

using CachedFileFamily = state::FutureProviderFamily<std::optional<QString>, QString>;
inline const CachedFileFamily cachedFileProvider{"cachedFileProvider", &cachedFile,
                                                 state::Lifetime::AutoDispose};

// One shared, muted, looping, playing controller per video URL while any view watches it.
using VideoPlayerNotifierFamily = state::AsyncNotifierProviderFamily<VideoPlayerNotifier, QString>;
inline const VideoPlayerNotifierFamily videoPlayerNotifierProvider{"videoPlayerNotifierProvider",
                                                                   state::Lifetime::AutoDispose};

} // namespace kinu
