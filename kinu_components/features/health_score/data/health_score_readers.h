#pragma once

// The readers of the health score answers' "result", as the repository reads
// them out of the second client's envelope.

#include "features/health_score/domain/user_body_flag.h"

#include <kinu_json/json_read.h>

#include <QtCore/QList>

namespace kinu {

// {"movement_health_score": n}; a score missing or null is 0.
qint64 readHealthScore(const boost::json::value &result, const json::Path &path);
// The list of body flags, in the order received.
QList<UserBodyFlag> readBodyFlags(const boost::json::value &result, const json::Path &path);

} // namespace kinu
