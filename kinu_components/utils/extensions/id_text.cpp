#include "utils/extensions/id_text.h"

namespace kinu {

QString idText(qint64 id) {
    return QString::number(id);
}

std::optional<qint64> idFromText(const QString &text) {
    // toLongLong would take blanks around the digits; an id is the digits alone.
    if (text.isEmpty() || text.trimmed().size() != text.size()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace kinu
