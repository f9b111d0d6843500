#pragma once

// The video players the video benchmarks open: the player service without sound, over a file
// cache in a folder of its own that goes with it.

#include "kinu_media/cached_video_player_service.h"
#include "kinu_media/file_cache.h"

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>

namespace kinu::bench {

// Options for a player that plays no sound (the benchmarks measure pictures and bytes).
inline media::VideoPlayerOptions soundless() {
    media::VideoPlayerOptions options;
    options.withSound = false;
    return options;
}

struct SoundlessPlayers {
    QTemporaryDir folder;
    QNetworkAccessManager network;
    std::shared_ptr<media::FileCache> cache = std::make_shared<media::FileCache>(
        media::FileCacheSettings{.folder = folder.path()}, &network);
    media::CachedVideoPlayerService service{cache, soundless()};
};

} // namespace kinu::bench
