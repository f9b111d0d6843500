#pragma once

#include <QtCore/QString>

#include <optional>

namespace kinu {

// Record ids cross into QML as their decimal text. A JavaScript number is a
// double, which holds whole numbers exactly only up to 2^53, while the
// backend's ids are 64-bit: an id read into QML as a number can come back as
// a neighbouring id (2^53 + 1 as 2^53) or, past 2^63, as no valid id at all.
// QML hands ids on as text and never computes with them; C++ keeps them as
// qint64.
QString idText(qint64 id);

// The id that `text` writes in decimal (an optional sign, digits only), or
// none for any other text and for one out of the 64-bit range.
std::optional<qint64> idFromText(const QString &text);

} // namespace kinu
