#pragma once

#include "kinu_media/file_cache.h"
#include "kinu_media/network_access_manager_provider.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// Where the module's file cache lives and how much it keeps; tests override it with a folder
// of their own.
inline const state::Provider<media::FileCacheSettings> fileCacheSettingsProvider{
    "fileCacheSettingsProvider", [](state::Ref) { return media::FileCacheSettings{}; },
    state::Lifetime::KeepAlive};

// The one file cache of the module, shared by the videos and the image provider. It fetches
// through the module's network access manager.
inline const state::Provider<std::shared_ptr<media::FileCache>> fileCacheProvider{
    "fileCacheProvider",
    [](state::Ref ref) {
        return std::make_shared<media::FileCache>(ref.watch(fileCacheSettingsProvider),
                                                  ref.watch(networkAccessManagerProvider));
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
