#pragma once

#include <boost/json.hpp>

#include <QtCore/QString>

#include <optional>

namespace kinu {

// The prefix under which the module's own font families are named.
inline constexpr const char *kModuleFontPackage = "packages/kinu_components/";

// One text style of the text theme. A field that is not given is inherited
// from the surrounding text (no family: the platform's default font).
struct TextStyle {
    std::optional<QString> fontFamily; // "packages/kinu_components/<name>"
    std::optional<int> size;           // logical pixels
    int weight = 400;

    bool operator==(const TextStyle &) const = default;
};

// Reads one host text style object ("font", "size", "weight"). A field of the
// wrong JSON type falls back to that field's default; a value that is not an
// object gives no style (the caller keeps the slot's default).
std::optional<TextStyle> getTextStyle(const boost::json::value &hostStyle);

} // namespace kinu
