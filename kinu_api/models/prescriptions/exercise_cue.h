#pragma once

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// One written instruction of a prescribed exercise.
struct ExerciseCue {
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;

    static ExerciseCue fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const ExerciseCue &) const = default;
};

} // namespace kinu
