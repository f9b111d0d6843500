#pragma once

#include "persistence/offline/last_known_content.h"
#include "persistence/offline/offline_store_provider.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// What the user last saw, in the module's offline database.
inline const state::Provider<std::shared_ptr<LastKnownContent>> lastKnownContentProvider{
    "lastKnownContentProvider",
    [](state::Ref ref) {
        return std::make_shared<LastKnownContent>(ref.watch(offlineStoreProvider));
    },
    state::Lifetime::KeepAlive};

// Changes whenever a stored answer was replaced by a different fresh one: the
// providers behind the pages watch it, so that a page shown from what was
// stored updates in place.
inline const state::Provider<int> lastKnownContentRevisionProvider{
    "lastKnownContentRevisionProvider",
    [](state::Ref ref) {
        const std::shared_ptr<LastKnownContent> content = ref.watch(lastKnownContentProvider);
        const QMetaObject::Connection changed = QObject::connect(
            content.get(), &LastKnownContent::contentChanged, content.get(), [ref] {
                if (ref.mounted()) {
                    ref.invalidateSelf();
                }
            });
        ref.onDispose([changed] { QObject::disconnect(changed); });
        return content->revision();
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
