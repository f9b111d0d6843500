#include "theme/color_theme.h"

#include "utils/extensions/hex_color.h"

#include <kinu_json/json_read.h>

namespace kinu {

namespace bj = boost::json;

static std::optional<QRgb> hostColor(const bj::object &colors, std::string_view key) {
    const bj::value *v = json::member(colors, key);
    if (v == nullptr || !v->is_string()) {
        return std::nullopt;
    }
    return HexColor::fromHex(json::toQString(v->get_string()));
}

static bool hostFlag(const bj::object &colors, std::string_view key, bool fallback) {
    const bj::value *v = json::member(colors, key);
    return (v != nullptr && v->is_bool()) ? v->get_bool() : fallback;
}

ColorTheme ColorTheme::fromHost(const bj::object &c) {
    const ColorTheme d;
    ColorTheme t;
    t.kinuBeige = hostColor(c, "kinu_beige").value_or(d.kinuBeige);
    t.kinuNavy = hostColor(c, "kinu_navy").value_or(d.kinuNavy);
    t.kinuBlack = hostColor(c, "kinu_black").value_or(d.kinuBlack);
    t.prescriptions = hostColor(c, "prescriptions").value_or(d.prescriptions);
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
    return t;
}

} // namespace kinu
