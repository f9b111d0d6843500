#include "utils/helpers/text_style.h"

#include <kinu_json/json_read.h>

namespace kinu {

namespace bj = boost::json;

static int weightFrom(const bj::value *v) {
    if (v == nullptr || !v->is_int64()) {
        return 400;
    }
    switch (v->get_int64()) {
    case 100:
    case 200:
    case 300:
    case 500:
    case 600:
    case 700:
    case 800:
    case 900:
        return static_cast<int>(v->get_int64());
    default:
        return 400;
    }
}

std::optional<TextStyle> getTextStyle(const bj::value &hostStyle) {
    if (!hostStyle.is_object()) {
        return std::nullopt;
    }
    const bj::object &o = hostStyle.get_object();
    TextStyle style;
    if (const bj::value *font = json::member(o, "font"); font != nullptr && font->is_string()) {
        style.fontFamily = QLatin1String(kModuleFontPackage) + json::toQString(font->get_string());
    }
    // Sizes are whole logical pixels; a size that is not a positive integer
    // cannot be drawn and is treated as not given.
    if (const bj::value *size = json::member(o, "size");
        size != nullptr && size->is_int64() && size->get_int64() > 0 && size->get_int64() <= 1000) {
        style.size = static_cast<int>(size->get_int64());
    }
    style.weight = weightFrom(json::member(o, "weight"));
    return style;
}

} // namespace kinu
