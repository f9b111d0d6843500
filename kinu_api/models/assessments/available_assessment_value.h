#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// One answer the user may choose: `value` is stored and submitted,
// `description` is what the user sees.
struct AvailableAssessmentValue {
    qint64 id = 0;
    QString description;
    qint64 assessmentId = 0;
    QString value;
    QString assessmentValueImage;

    static AvailableAssessmentValue fromJson(const boost::json::value &json,
                                             const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const AvailableAssessmentValue &) const = default;
};

} // namespace kinu
