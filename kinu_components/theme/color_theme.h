#pragma once

#include <boost/json.hpp>

#include <QtGui/QRgb>

#include <optional>

namespace kinu {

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

    // Builds the theme from the host's "colors" object. A missing or null key
    // takes its default; so does a value of the wrong kind (a colour that is
    // not a hexadecimal text, a flag that is not a boolean), which keeps the
    // module drawable whatever the host sends.
    static ColorTheme fromHost(const boost::json::object &colors);

    // The "light" form of a colour: the same colour at 10% opacity.
    static QRgb light(QRgb base) { return (base & 0x00FFFFFFu) | (26u << 24); }

    bool operator==(const ColorTheme &) const = default;
};

} // namespace kinu
