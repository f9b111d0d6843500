/*
 * Fetches a user's score and body flags over the REST client. Each call hands envelopeGet the
 * client, a name, a path, the `user_id` parameter and the reader that makes the typed result, and
 * returns its task unchanged.
 */
#include "features/health_score/data/health_score_repository.h"

#include "features/health_score/data/health_score_readers.h"
#include "services/rest_api_client.h"

#include <kinu_api/rest/envelope.h>

namespace kinu {

namespace {

// The second client as the keys make it now. A failure to get it is wrapped
// like every other failure of the calls.
RestClient currentClient(const state::Ref &ref) {
    try {
        return ref.read(restClientProvider);
    } catch (const std::exception &e) {
        // The new exception carries the text, and the original stays nested in it for
        // std::rethrow_if_nested.
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

} // namespace

QCoro::Task<qint64> HealthScoreRepository::getUserHealthScore(QString userId) const {
    // This method is not a coroutine itself, so currentClient runs during the call and its failure
    // is thrown before there is a task to await.
    return envelopeGet<qint64>(currentClient(m_ref), QStringLiteral("getUserHealthScore"),
                               QStringLiteral("/api/v1/movement_health/score"),
                               {{QStringLiteral("user_id"), userId}}, readHealthScore);
}

QCoro::Task<QList<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(QString userId) const {
    return envelopeGet<QList<UserBodyFlag>>(currentClient(m_ref),
                                            QStringLiteral("getUserBodyFlags"),
                                            QStringLiteral("/api/v1/body_segments/user_body_flags"),
                                            {{QStringLiteral("user_id"), userId}}, readBodyFlags);
}

std::shared_ptr<IHealthScoreRepository> healthScoreRepository(state::Ref ref) {
    return std::make_shared<HealthScoreRepository>(std::move(ref));
}

} // namespace kinu
