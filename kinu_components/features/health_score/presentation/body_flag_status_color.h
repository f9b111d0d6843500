#pragma once

#include <QtCore/QString>
#include <QtGui/QRgb>

namespace kinu {

// The colour of a body flag's status square: "RED", "GREEN" and "YELLOW" as
// written (the comparison is case-sensitive), black for anything else.
QRgb bodyFlagStatusColor(const QString &status);

} // namespace kinu
