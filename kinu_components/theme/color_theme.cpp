/*
 * Resolves the module's colours in two layers: a built-in palette for the light or dark scheme,
 * then the host's JSON values laid over it key by key. Small readers turn absent, mistyped or
 * unreadable input into a fallback, so one bad key does not affect the others. Tints and the app
 * bar's start depend on other colours, which fixes part of the assignment order.
 */
#include "theme/color_theme.h"

#include "utils/extensions/hex_color.h"

#include <kinu_json/json_read.h>

namespace kinu {

namespace bj = boost::json;

// Empty stands alike for a missing key, a value that is not a string (JSON null included) and a
// string HexColor cannot read. Callers choose the fallback, or keep the empty result where unset
// has its own meaning.
static std::optional<QRgb> hostColor(const bj::object &colors, std::string_view key) {
    const bj::value *v = json::member(colors, key);
    if (v == nullptr || !v->is_string()) {
        return std::nullopt;
    }
    return HexColor::fromHex(json::toQString(v->get_string()));
}

// The kind must match exactly: 1 or "true" is not a boolean, so either one yields the fallback.
static bool hostFlag(const bj::object &colors, std::string_view key, bool fallback) {
    const bj::value *v = json::member(colors, key);
    return (v != nullptr && v->is_bool()) ? v->get_bool() : fallback;
}

ColorTheme ColorTheme::builtIn(ColorScheme scheme) {
    ColorTheme t;
    if (scheme == ColorScheme::Light) {
        return t;
    }
    // Light marks on dark surfaces; the accents lightened so that their
    // texts keep their contrast, with dark marks on their fills.
    t.kinuBeige = 0xFF252A33;
    t.kinuNavy = 0xFFE4EAF7;
    t.kinuBlack = 0xFFD9DCE1;
    t.prescriptions = 0xFF4FD1B9;
    // Derived again from the dark accent, or the member would keep the light palette's tint:
    // 0xFF4FD1B9 gives 0x1A4FD1B9.
    t.prescriptionsLight = light(t.prescriptions);
    t.assessments = 0xFF8CA8EE;
    t.assessmentsLight = light(t.assessments);
    t.session = 0xFFF7A27F;
    t.sessionLight = light(t.session);
    t.iconsColor = 0xFFE4EAF7;
    t.surface = 0xFF1C2028;
    t.onAccent = 0xFF11151C;
    t.divider = 0xFF3A404B;
    t.highlight = 0xFFE0B66A;
    t.shadow = 0x66000000;
    t.softShadow = 0x40000000;
    t.errorBackground = 0x33F05449;
    t.mutedTrack = 0xFF4A505C;
    t.mutedIcon = 0xFF8A909C;
    t.disabledTrack = 0xFF3A404B;
    t.disabledFill = 0xFF5A606B;
    t.ripple = 0x66505868;
    t.appBarStart = 0xFF172957; // the light palette's navy: the bar stays dark
    return t;
}

ColorTheme ColorTheme::fromHost(const bj::object &c, ColorScheme scheme) {
    const ColorTheme d = builtIn(scheme);
    ColorTheme t = d;
    t.kinuBeige = hostColor(c, "kinu_beige").value_or(d.kinuBeige);
    t.kinuNavy = hostColor(c, "kinu_navy").value_or(d.kinuNavy);
    t.kinuBlack = hostColor(c, "kinu_black").value_or(d.kinuBlack);
    t.prescriptions = hostColor(c, "prescriptions").value_or(d.prescriptions);
    // Must come after the accent's own line: a host that sends only the accent gets a tint of that
    // colour, not of the palette's. The tint replaces any alpha, so 0x80112233 gives 0x1A112233.
    t.prescriptionsLight = hostColor(c, "prescriptions_light").value_or(light(t.prescriptions));
    t.assessments = hostColor(c, "assessments").value_or(d.assessments);
    t.assessmentsLight = hostColor(c, "assessments_light").value_or(light(t.assessments));
    t.session = hostColor(c, "session_builder").value_or(d.session);
    t.sessionLight = hostColor(c, "session_builder_light").value_or(light(t.session));
    t.iconsColor = hostColor(c, "icons_color").value_or(d.iconsColor);
    t.hideDropShadow = hostFlag(c, "hide_drop_shadow", d.hideDropShadow);
    t.showAssessmentPreviewCloseIcon =
        hostFlag(c, "show_assessment_preview_close_icon", d.showAssessmentPreviewCloseIcon);
    t.sliderInputColor = hostColor(c, "slider_input_color");
    t.sliderInputBackgroundColor = hostColor(c, "slider_input_background_color");
    t.sliderInputIconColor = hostColor(c, "slider_input_icon_color");
    t.surface = hostColor(c, "surface").value_or(d.surface);
    t.onAccent = hostColor(c, "on_accent").value_or(d.onAccent);
    t.divider = hostColor(c, "divider").value_or(d.divider);
    t.highlight = hostColor(c, "highlight").value_or(d.highlight);
    t.shadow = hostColor(c, "shadow").value_or(d.shadow);
    t.softShadow = hostColor(c, "soft_shadow").value_or(d.softShadow);
    t.errorBackground = hostColor(c, "error_background").value_or(d.errorBackground);
    t.mutedTrack = hostColor(c, "muted_track").value_or(d.mutedTrack);
    t.mutedIcon = hostColor(c, "muted_icon").value_or(d.mutedIcon);
    t.disabledTrack = hostColor(c, "disabled_track").value_or(d.disabledTrack);
    t.disabledFill = hostColor(c, "disabled_fill").value_or(d.disabledFill);
    t.ripple = hostColor(c, "ripple").value_or(d.ripple);
    if (const std::optional<QRgb> start = hostColor(c, "app_bar_start")) {
        // The palette's start belongs with the palette's navy. In the dark scheme a readable host
        // navy clears it, so the gradient begins at that navy; an unreadable one counts as not
        // sent.
        t.appBarStart = start;
    } else if (d.appBarStart && !hostColor(c, "kinu_navy")) {
        t.appBarStart = d.appBarStart;
    } else {
        t.appBarStart.reset();
    }
    return t;
}

} // namespace kinu
