#pragma once

#include "kinu_media/network_access_manager_provider.h"

#include <kinu_api/http/http_client.h>
#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// The plain HTTP client every request of the module goes through.
inline const state::Provider<std::shared_ptr<http::HttpClient>> httpClientProvider{
    "httpClientProvider",
    [](state::Ref ref) {
        return std::make_shared<http::HttpClient>(ref.watch(networkAccessManagerProvider));
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
