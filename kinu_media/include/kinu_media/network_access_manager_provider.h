#pragma once

#include <kinu_state/kinu_state.h>

#include <QtNetwork/QNetworkAccessManager>

namespace kinu {

// The module's network access manager; the module facade overrides it with
// the one it owns (it outlives every request).
inline const state::Provider<QNetworkAccessManager *> networkAccessManagerProvider{
    "networkAccessManagerProvider", [](state::Ref) -> QNetworkAccessManager * { return nullptr; },
    state::Lifetime::KeepAlive};

} // namespace kinu
