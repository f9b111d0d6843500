#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// One body segment of the user with its traffic-light status ("RED",
// "YELLOW" or "GREEN" as the backend sends them).
struct UserBodyFlag {
    qint64 bodySegmentId = 0;
    QString status;
    QString label;

    static UserBodyFlag fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const UserBodyFlag &) const = default;
};

} // namespace kinu
