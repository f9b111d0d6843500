#pragma once

#include "kinu_api/models/assessments/available_assessment_value.h"

#include <kinu_json/json_read.h>

#include <boost/json.hpp>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <string_view>

namespace kinu {

// How an assessment is answered; the JSON texts are matched exactly.
enum class AssessmentType { dropdown, videoSlider, multipleChoice, discreteSlider };

QString assessmentTypeText(AssessmentType type);
// Throws json::JsonReadError for any other text.
AssessmentType assessmentTypeFromText(const QString &text, const json::Path &path);
AssessmentType assessmentTypeFromText(std::string_view utf8, const json::Path &path);

// One movement test, answered once or (bilateral) once per side, left first.
struct Assessment {
    qint64 id = 0;
    qint64 partnerId = 0;
    QString label;
    QString assessmentThumbnail;
    QString assessmentVideo;
    AssessmentType assessmentType = AssessmentType::dropdown;
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentCategoryId;
    QStringList cues;
    QString description;
    QList<AvailableAssessmentValue> availableAssessmentValues;
    bool isBilateral = false;
    bool isCompleted = false; // set by the repository, never read from JSON
    QString assessmentQuestion;
    QString answeringDirections;
    qint64 subAssessmentOrder = 0;
    std::optional<qint64> primaryAssessmentId;

    Assessment copyWith(bool completed) const {
        Assessment a = *this;
        a.isCompleted = completed;
        return a;
    }

    static Assessment fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const Assessment &) const = default;
};

} // namespace kinu
