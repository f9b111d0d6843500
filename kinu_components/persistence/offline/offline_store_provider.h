#pragma once

#include "persistence/offline/offline_store.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The folder of the module's offline database: empty for the default
// (OfflineStore::defaultFolder); the host or a test may give its own.
inline const state::Provider<QString> offlineStoreFolderProvider{
    "offlineStoreFolderProvider", [](state::Ref) { return QString(); }, state::Lifetime::KeepAlive};

// The module's one offline database, opened on first use.
inline const state::Provider<std::shared_ptr<OfflineStore>> offlineStoreProvider{
    "offlineStoreProvider",
    [](state::Ref ref) {
        return std::make_shared<OfflineStore>(ref.watch(offlineStoreFolderProvider));
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
