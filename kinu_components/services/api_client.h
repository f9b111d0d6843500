#pragma once

#include "persistence/module_keys_manager.h"
#include "persistence/offline/last_known_content_provider.h"
#include "services/network_provider.h"

#include <kinu_api/kinu_api.h>
#include <kinu_state/kinu_state.h>

namespace kinu {

// The module's own client, rebuilt on every change of the keys (and with it
// every repository built on it). A base URL that is no URI makes this
// provider's value an error, which the pages show as their error screen. Its
// reads go through what the user last saw (lastKnownContentProvider).
inline const state::Provider<std::shared_ptr<KinuApi>> apiClientProvider{
    "apiClientProvider",
    [](state::Ref ref) {
        const ModuleKeys keys = ref.watch(moduleKeysManagerProvider);
        return std::make_shared<KinuApi>(
            keys.apiKey, keys.apiBaseUrl, ref.watch(httpClientProvider),
            http::RememberedReads{.memory = ref.watch(lastKnownContentProvider),
                                  .userId = keys.userId});
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
