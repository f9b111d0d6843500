#pragma once

#include "persistence/module_keys_manager.h"
#include "persistence/offline/last_known_content_provider.h"
#include "services/network_provider.h"

#include <kinu_api/rest/rest_client.h>
#include <kinu_state/kinu_state.h>

namespace kinu {

// Builds the second client from the keys current when it is built; its reads
// go through what the user last saw (lastKnownContentProvider).
class ApiClient {
public:
    explicit ApiClient(state::Ref ref)
        : m_ref(std::move(ref)) {}

    RestClient init() const {
        const ModuleKeys keys = m_ref.read(moduleKeysManagerProvider);
        return RestClient(
            keys.apiBaseUrl,
            {{QStringLiteral("authorization"), QStringLiteral("Apikey ") + keys.apiKey}},
            m_ref.read(httpClientProvider),
            http::RememberedReads{.memory = m_ref.read(lastKnownContentProvider),
                                  .userId = keys.userId});
    }

private:
    state::Ref m_ref;
};

// Dropped when nothing uses it; built again, with the keys of that moment, on the next read.
inline const state::Provider<RestClient> restClientProvider{
    "restClientProvider", [](state::Ref ref) { return ApiClient(ref).init(); },
    state::Lifetime::AutoDispose};

} // namespace kinu
