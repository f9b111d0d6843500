#pragma once

#include <boost/json.hpp>

#include <QtGui/QRgb>

#include <optional>

namespace kinu {

// The two built-in palettes.
enum class ColorScheme { Light, Dark };

// The module's named colours (0xAARRGGBB), restyled by the host's "colors".
struct ColorTheme {
    QRgb kinuBeige = 0xFFF9F7F4;
    QRgb kinuNavy = 0xFF172957;
    QRgb kinuBlack = 0xFF4F4F4F;
    QRgb prescriptions = 0xFF38BFA7;
    QRgb prescriptionsLight = 0x1A38BFA7;
    QRgb assessments = 0xFF3E66B9;
    QRgb assessmentsLight = 0x1A3E66B9;
    QRgb session = 0xFFF58E65;
    QRgb sessionLight = 0x1AF58E65;
    QRgb iconsColor = 0xFF172957;
    bool hideDropShadow = false;
    bool showAssessmentPreviewCloseIcon = false;
    std::optional<QRgb> sliderInputColor;
    std::optional<QRgb> sliderInputBackgroundColor;
    std::optional<QRgb> sliderInputIconColor;
    // The colours of the module's own surfaces and marks, restyled like the
    // named ones (host keys in snake case: "surface", "on_accent", ...).
    QRgb surface = 0xFFFFFFFF;         // cards, sheets, dialogs, light pages
    QRgb onAccent = 0xFFFFFFFF;        // marks and text on an accent or highlight fill
    QRgb divider = 0xFFEEEEEE;         // separators and image placeholders
    QRgb highlight = 0xFFDAAC57;       // the gold of ticks, the expand icon and the timer
    QRgb shadow = 0x29000000;          // drop and text shadows
    QRgb softShadow = 0x14000000;      // the round buttons' and check circles' shadow
    QRgb errorBackground = 0x1AF05449; // the error screen
    QRgb mutedTrack = 0xFFD9D9D9;      // the information sheet's handle
    QRgb mutedIcon = 0xFFBDBDBD;       // a body flag's arrow
    QRgb disabledTrack = 0xFFE5E5E5;   // a disabled slider's track
    QRgb disabledFill = 0xFFB5B5B5;    // a disabled slider's active part
    QRgb ripple = 0x66C8C8C8;          // the press ripple
    // The start of the directory's app bar gradient ("app_bar_start"); none: `kinuNavy`.
    std::optional<QRgb> appBarStart;

    // The built-in palette of a scheme: the light one is the default above.
    static ColorTheme builtIn(ColorScheme scheme);

    // Builds the theme from the host's "colors" object over the scheme's
    // built-in palette. A missing or null key takes the palette's value; so
    // does a value of the wrong kind (a colour that is not a hexadecimal
    // text, a flag that is not a boolean), which keeps the module drawable
    // whatever the host sends.
    static ColorTheme fromHost(const boost::json::object &colors,
                               ColorScheme scheme = ColorScheme::Light);

    // The "light" form of a colour: the same colour at 10% opacity.
    static QRgb light(QRgb base) { return (base & 0x00FFFFFFu) | (26u << 24); }

    bool operator==(const ColorTheme &) const = default;
};

} // namespace kinu
