#pragma once

#include <QtCore/QString>

namespace kinu {

// What a screen reader says for the parts of the health score page that are
// drawn rather than written. A status's colour is never the only sign of it.

// The status word of a body flag: the statuses that have a colour
// ("RED", "YELLOW", "GREEN", as written) get words of their own, any other
// the backend's word as it is, and none "no status".
QString bodyFlagStatusText(const QString &status);

// A body flag read out: "Hips: needs attention".
QString bodyFlagSpokenText(const QString &label, const QString &status);

// The score in its ring: "72 of 100".
QString healthScoreSpokenText(int score);

} // namespace kinu
