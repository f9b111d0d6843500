#include "utils/extensions/hex_color.h"

namespace kinu {

static bool isHexDigit(QChar c) {
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

std::optional<QRgb> HexColor::fromHex(const QString &text) {
    QString hex = text;
    if (hex.size() == 6 || hex.size() == 7) {
        hex.prepend(QStringLiteral("ff"));
    }
    const qsizetype hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        hex.remove(hash, 1);
    }
    for (const QChar c : hex) {
        if (!isHexDigit(c)) {
            return std::nullopt;
        }
    }
    if (hex.size() == 3 || hex.size() == 4) {
        // The short forms as style sheets write them: each digit doubled,
        // RGB opaque and RGBA with its alpha last.
        QString rgb;
        for (qsizetype i = 0; i < 3; ++i) {
            rgb += QString(2, hex[i]);
        }
        hex = (hex.size() == 4 ? QString(2, hex[3]) : QStringLiteral("ff")) + rgb;
    }
    // Eight digits: alpha, red, green, blue. Any other count is no colour (a
    // shorter number would otherwise be read as an all but transparent one).
    if (hex.size() != 8) {
        return std::nullopt;
    }
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    return ok ? std::optional<QRgb>(value) : std::nullopt;
}

} // namespace kinu
