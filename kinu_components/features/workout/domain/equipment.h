#pragma once

#include <kinu_json/json_read.h>

namespace kinu::workout {

// One piece of equipment that an exercise can use or that a user can have.
struct Equipment {
    qint64 id = 0; // also the key of the builder's equipment query
    QString label;

    static Equipment fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const Equipment &) const = default;
};

} // namespace kinu::workout
