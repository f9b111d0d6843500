#pragma once

#include "navigation/route.h"
#include "persistence/models/module_keys.h"

namespace kinu {

// The first page of a fresh navigation stack, from `startingPage` (compared
// exactly, case-sensitive) and the id it needs.
Route startPageRoute(const QString &startingPage, std::optional<qint64> assessmentId,
                     std::optional<qint64> reliefId);

} // namespace kinu
