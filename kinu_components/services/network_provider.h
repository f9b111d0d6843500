#pragma once

#include <kinu_api/http/http_client.h>
#include <kinu_state/kinu_state.h>

#include <QtNetwork/QNetworkAccessManager>

#include <memory>

namespace kinu {

// The module's network access manager; the module facade overrides it with
// the one it owns (it outlives every request).
inline const state::Provider<QNetworkAccessManager *> networkAccessManagerProvider{
    "networkAccessManagerProvider", [](state::Ref) -> QNetworkAccessManager * { return nullptr; },
    state::Lifetime::KeepAlive};

// The plain HTTP client every request of the module goes through.
inline const state::Provider<std::shared_ptr<http::HttpClient>> httpClientProvider{
    "httpClientProvider",
    [](state::Ref ref) {
        return std::make_shared<http::HttpClient>(ref.watch(networkAccessManagerProvider));
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
