#pragma once

#include "features/health_score/domain/user_body_flag.h"

#include <QtCore/QList>

#include <optional>

namespace kinu {

// What the health score page shows: the score, the flags listed now (the
// short or the full list) and how many flags the backend returned.
struct HealthScoreState {
    qint64 score = 0;
    QList<UserBodyFlag> userBodyFlags;
    qint64 totalBodyFlags = 0;

    struct Patch {
        std::optional<qint64> score;
        std::optional<QList<UserBodyFlag>> userBodyFlags;
        std::optional<qint64> totalBodyFlags;
    };
    HealthScoreState copyWith(Patch patch) const {
        return {.score = patch.score.value_or(score),
                .userBodyFlags = patch.userBodyFlags.value_or(userBodyFlags),
                .totalBodyFlags = patch.totalBodyFlags.value_or(totalBodyFlags)};
    }

    bool operator==(const HealthScoreState &) const = default;
};

} // namespace kinu
