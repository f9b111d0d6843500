#pragma once

#include "features/health_score/domain/user_body_flag.h"

#include <QCoro/QCoroTask>

#include <QtCore/QList>

namespace kinu {

// The two backend calls behind the health score page. Every failure comes
// out as a plain std::runtime_error carrying the text of what went wrong.
class IHealthScoreRepository {
public:
    virtual ~IHealthScoreRepository() = default;

    // The user's movement health score; a score the backend has not made yet is 0.
    virtual QCoro::Task<qint64> getUserHealthScore(QString userId) const = 0;
    // The user's body flags in the order received.
    virtual QCoro::Task<QList<UserBodyFlag>> getUserBodyFlags(QString userId) const = 0;
};

} // namespace kinu
