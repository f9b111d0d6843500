#pragma once

#include <QtCore/QString>
#include <QtGui/QRgb>

#include <optional>

namespace kinu {

// Colours written by the host as hexadecimal texts.
struct HexColor {
    // "#3E66B9" and "3E66B9" are opaque (six digits get the alpha "ff");
    // "#803E66B9" keeps its alpha. Only the first "#" is removed, wherever it
    // stands. A text that is not one hexadecimal number of at most 32 bits
    // gives no colour.
    static std::optional<QRgb> fromHex(const QString &text);
};

} // namespace kinu
