/*
 * Maps a page and its type to and from JSON, with pageTypeText as the single table of type texts
 * for both directions.
 */
#include "kinu_api/models/relief/page.h"

namespace kinu {

using namespace json;

QString pageTypeText(PageType type) {
    switch (type) {
    case PageType::assessment:
        return QStringLiteral("Assessment");
    case PageType::prescription:
        return QStringLiteral("Prescription");
    case PageType::infographic:
        return QStringLiteral("Infographic");
    }
    // Reached just for a value outside the enumerators.
    return {};
}

PageType pageTypeFromText(const QString &text, const Path &path) {
    // A new enumerator must join this list as well as the switch, or its text is refused.
    // "Infographic" matches; "infographic" runs through the loop and throws.
    for (PageType t : {PageType::assessment, PageType::prescription, PageType::infographic}) {
        if (text == pageTypeText(t)) {
            return t;
        }
    }
    throw JsonReadError(path.toString(), QStringLiteral("unknown page type"));
}

Page Page::fromJson(const boost::json::value &v, const Path &path) {
    const auto &o = asObject(v, path);
    return {.type = pageTypeFromText(requiredString(o, "type", path), path.key("type")),
            .id = requiredInt(o, "id", path)};
}

boost::json::object Page::toJson() const {
    return {{"type", fromQString(pageTypeText(type))}, {"id", id}};
}

} // namespace kinu
