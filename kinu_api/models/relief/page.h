#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// What a step of a relief flow shows; the JSON texts are matched exactly.
enum class PageType { assessment, prescription, infographic };

QString pageTypeText(PageType type);
// Throws json::JsonReadError for any other text ("infographic" included).
PageType pageTypeFromText(const QString &text, const json::Path &path);

// One step of a relief flow: the assessment or prescribed exercise to show
// (or the infographic) by id.
struct Page {
    PageType type = PageType::assessment;
    qint64 id = 0;

    static Page fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const Page &) const = default;
};

} // namespace kinu
