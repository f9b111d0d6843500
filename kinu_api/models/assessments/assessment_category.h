#pragma once

#include "kinu_api/models/assessments/assessment_serie.h"

#include <QtCore/QList>

namespace kinu::api {

// A category as the backend sends it (the repository has a display record of
// the same name).
struct AssessmentCategory {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QList<AssessmentSerie> assessmentSeries;

    static AssessmentCategory fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const AssessmentCategory &) const = default;
};

} // namespace kinu::api
