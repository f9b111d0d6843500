/*
 * Turns a `result` into plain values: the score is looked up in an object, while each item of the
 * flag list goes through UserBodyFlag::fromJson.
 */
#include "features/health_score/data/health_score_readers.h"

namespace kinu {

qint64 readHealthScore(const boost::json::value &result, const json::Path &path) {
    return json::optionalInt(json::asObject(result, path), "movement_health_score", path)
        .value_or(0);
}

QList<UserBodyFlag> readBodyFlags(const boost::json::value &result, const json::Path &path) {
    return json::listOf<UserBodyFlag>(result, path, UserBodyFlag::fromJson);
}

} // namespace kinu
