#pragma once

#include <QtCore/QString>
#include <QtGui/QRgb>

#include <optional>

namespace kinu {

// Colours written by the host as hexadecimal texts.
struct HexColor {
    // "#3E66B9" and "3E66B9" are opaque (six digits get the alpha "ff");
    // "#803E66B9" keeps its alpha. Only the first "#" is removed, wherever it
    // stands. Three or four digits are the short forms of style sheets: "#3a6"
    // is 0xFF33AA66 and "#3a68" (alpha last) 0x8833AA66. Any other text (not
    // hexadecimal, or another number of digits) gives no colour.
    static std::optional<QRgb> fromHex(const QString &text);
};

} // namespace kinu
