#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kinu {

// The first character in upper case, the rest in lower case ("sQUAT" -> "Squat");
// the empty text stays empty.
QString toCapitalized(const QString &text);

// Every run of spaces becomes one space, and every space-separated word is
// capitalised ("HIP  flexor stretch" -> "Hip Flexor Stretch"). A leading or
// trailing space is kept as one space.
QString toTitleCase(const QString &text);

// Splits at the first "{side}" only: [before, "{side}", after]. Without the
// marker, the whole text alone. Parts may be empty; later markers stay inside
// the last part.
QStringList controlledSplit(const QString &text);

} // namespace kinu
