#pragma once

#include <kinu_api/models/assessments/assessment.h>

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace kinu {

// One entry of the assessment list: a whole series or one assessment. Exactly
// one of `assessmentSeriesId` and `assessmentId` is set.
struct AssessmentInfo {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnail;
    bool isCompleted = false;
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentId;
    QList<Assessment> assessments; // the members of a series, in the order fetched

    bool isSeries() const { return assessmentSeriesId.has_value(); }

    // Equality covers every field but `assessments`.
    bool operator==(const AssessmentInfo &other) const;
};

// A category as the list shows it; id 0 and an empty name for the catch-all.
struct AssessmentCategory {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QList<AssessmentInfo> assessmentInfos;

    bool operator==(const AssessmentCategory &) const = default;
};

} // namespace kinu
