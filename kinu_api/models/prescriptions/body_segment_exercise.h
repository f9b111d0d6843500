#pragma once

#include "kinu_api/models/prescriptions/prescribed_exercise.h"

namespace kinu {

// One body segment with the exercises prescribed for it, in server order.
struct BodySegmentExercise {
    qint64 bodySegmentId = 0;
    QString status;
    QString label;
    QList<PrescribedExercise> prescribedExercises;

    static BodySegmentExercise fromJson(const boost::json::value &json,
                                        const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const BodySegmentExercise &) const = default;
};

} // namespace kinu
