#pragma once

#include <kinu_json/json_read.h>

#include <QtCore/QDateTime>

namespace kinu::workout {

// A form tip of a workout exercise; unlike the prescription cue it carries
// when it was made and changed.
struct ExerciseCue {
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;
    QDateTime createdAt;
    QDateTime updatedAt;

    static ExerciseCue fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const ExerciseCue &) const = default;
};

} // namespace kinu::workout
