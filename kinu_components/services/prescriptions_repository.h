/*
 * Builds the shared PrescriptionsRepository on the client from apiClientProvider and declares it
 * KeepAlive; the client is taken with watch, where ApiClient::init takes its inputs with read.
 */
#pragma once

#include "services/api_client.h"

#include <kinu_state/kinu_state.h>
#include <prescriptions_repository/prescriptions_repository.h>

namespace kinu {

inline const state::Provider<std::shared_ptr<PrescriptionsRepository>>
    prescriptionsRepositoryProvider{"prescriptionsRepositoryProvider",
                                    [](state::Ref ref) {
                                        return std::make_shared<PrescriptionsRepository>(
                                            ref.watch(apiClientProvider));
                                    },
                                    state::Lifetime::KeepAlive};

} // namespace kinu
