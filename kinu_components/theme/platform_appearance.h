#pragma once

#include <QtCore/QString>

#include <optional>

namespace kinu {

// The text scale the module draws at, from 1.0 (the theme's sizes) to 2.0.
inline constexpr double kMinTextScale = 1.0;
inline constexpr double kMaxTextScale = 2.0;

// What the platform says of the module's appearance: whether its colour
// scheme is dark (its palette's window is darker than the window's text) and
// its text scale (the application font's point size over the system's
// default one, within 1.0 to 2.0).
struct PlatformAppearance {
    bool dark = false;
    double textScale = 1.0;

    // The platform's appearance now; the defaults without a QGuiApplication.
    static PlatformAppearance current();

    bool operator==(const PlatformAppearance &) const = default;
};

// The text scale the module draws at: `factor` multiplies the text styles'
// sizes; `ofInherited` the size of the application font, which a style
// without a size inherits and which carries the platform's scale already.
struct TextScale {
    double factor = 1.0;
    double ofInherited = 1.0;

    bool operator==(const TextScale &) const = default;
};

// The host's scale when it sent one (held within 1.0 to 2.0), else the platform's.
TextScale textScaleFor(std::optional<double> hostScale, double platformScale);

// Whether the "colorScheme" key draws dark: "dark" does, "system" when the
// platform is dark, anything else does not.
bool darkSchemeFor(const QString &colorScheme, bool platformDark);

} // namespace kinu
