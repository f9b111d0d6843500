#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// One series: assessments answered together as numbered questions.
struct AssessmentSerie {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnailUrl;

    static AssessmentSerie fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const AssessmentSerie &) const = default;
};

} // namespace kinu
