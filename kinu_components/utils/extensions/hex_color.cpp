/*
 * Normalises the text to bare hexadecimal digits, checks them one by one and only then converts.
 */
#include "hex_color.h"

namespace kinu {

std::optional<QRgb> HexColor::fromHex(const QString &text) {
    QString hex = text;
    // The length is tested with the "#" still in place: "#3E66B9" becomes "ff#3E66B9", then
    // "ff3E66B9". Seven digits without "#" grow to nine and are refused below.
    if (hex.size() == 6 || hex.size() == 7) {
        hex.prepend(QStringLiteral("ff"));
    }
    const qsizetype hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        hex.remove(hash, 1);
    }
    if (hex.isEmpty() || hex.size() > 8) {
        return std::nullopt;
    }
    // Needed because toUInt in base 16 would also accept a "0x" prefix or surrounding spaces.
    for (const QChar c : hex) {
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
            !(c >= QLatin1Char('A') && c <= QLatin1Char('F'))) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    return ok ? std::optional<QRgb>(value) : std::nullopt;
}

} // namespace kinu
