#pragma once

#include "kinu_media/media_providers.h"
#include "persistence/module_keys_manager.h"
#include "persistence/offline/offline_store_provider.h"
#include "services/network_provider.h"
#include "services/outbox/outbox.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The module's one outbox, on its offline database, its network and its
// clock; it sends with the keys as they are at each sending.
inline const state::Provider<std::shared_ptr<Outbox>> outboxProvider{
    "outboxProvider",
    [](state::Ref ref) {
        const state::ContainerHandle container = ref.container();
        return std::make_shared<Outbox>(
            ref.read(offlineStoreProvider), ref.read(httpClientProvider), ref.read(clockProvider),
            [container]() -> Outbox::Keys {
                if (!container.alive()) {
                    return {};
                }
                const ModuleKeys keys = container.read(moduleKeysManagerProvider);
                return {keys.apiKey, keys.apiBaseUrl};
            });
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
