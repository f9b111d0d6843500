/*
 * Value record for one stored answer, with JSON conversion in both directions and memberwise
 * equality: the three optionals keep an absent text distinct from an empty one, so those two
 * records compare unequal.
 */
#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

#include <optional>

namespace kinu {

// A value the user recorded earlier.
struct UserAssessmentValue {
    qint64 id = 0;
    QString userId;
    qint64 kinuUserId = 0;
    qint64 partnerId = 0;
    qint64 assessmentId = 0;
    std::optional<QString> value;
    std::optional<QString> leftValue;
    std::optional<QString> rightValue;

    static UserAssessmentValue fromJson(const boost::json::value &json,
                                        const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const UserAssessmentValue &) const = default;
};

} // namespace kinu
