#include "assessment.h"

#include "json/json_read.h"

namespace kinu {

using namespace json;
namespace bj = boost::json;

QString assessmentTypeText(AssessmentType type) {
    switch (type) {
    case AssessmentType::dropdown:
        return QStringLiteral("Drop-down");
    case AssessmentType::videoSlider:
        return QStringLiteral("Video-Slider");
    case AssessmentType::multipleChoice:
        return QStringLiteral("Multiple Choice");
    case AssessmentType::discreteSlider:
        return QStringLiteral("Discrete slider");
    }
    return {};
}

AssessmentType assessmentTypeFromText(const QString &text, const json::Path &path) {
    for (AssessmentType t : {AssessmentType::dropdown, AssessmentType::videoSlider,
                             AssessmentType::multipleChoice, AssessmentType::discreteSlider}) {
        if (text == assessmentTypeText(t)) {
            return t;
        }
    }
    throw JsonReadError(path.toString(), QStringLiteral("unknown assessment type"));
}

static bj::value optionalIntJson(const std::optional<qint64> &v) {
    return v ? bj::value(*v) : bj::value(nullptr);
}

Assessment Assessment::fromJson(const bj::value &v, const json::Path &path) {
    const auto &o = asObject(v, path);
    Assessment a;
    a.id = requiredInt(o, "id", path);
    a.partnerId = requiredInt(o, "partner_id", path);
    a.label = requiredString(o, "label", path);
    a.assessmentThumbnail = stringOr(o, "assessment_thumbnail", path);
    a.assessmentVideo = stringOr(o, "assessment_video", path);
    a.assessmentType = assessmentTypeFromText(requiredString(o, "assessment_type", path),
                                              path.key("assessment_type"));
    a.assessmentSeriesId = optionalInt(o, "assessment_series_id", path);
    a.assessmentCategoryId = optionalInt(o, "assessment_category_id", path);
    a.cues = requiredStringList(o, "cues", path);
    a.description = requiredString(o, "description", path);
    a.availableAssessmentValues = listOf<AvailableAssessmentValue>(
        requiredArray(o, "available_assessment_values", path),
        path.key("available_assessment_values"), AvailableAssessmentValue::fromJson);
    a.isBilateral = requiredBool(o, "is_bilateral", path);
    a.assessmentQuestion = stringOr(o, "assessment_question", path);
    a.answeringDirections = stringOr(o, "answering_directions", path);
    a.subAssessmentOrder = intOr(o, "sub_assessment_order", path);
    a.primaryAssessmentId = optionalInt(o, "primary_assessment_id", path);
    return a;
}

bj::object Assessment::toJson() const {
    bj::array cueList;
    for (const QString &c : cues) {
        cueList.emplace_back(fromQString(c));
    }
    bj::array values;
    for (const auto &value : availableAssessmentValues) {
        values.emplace_back(value.toJson());
    }
    return {{"id", id},
            {"partner_id", partnerId},
            {"label", fromQString(label)},
            {"assessment_thumbnail", fromQString(assessmentThumbnail)},
            {"assessment_video", fromQString(assessmentVideo)},
            {"assessment_type", fromQString(assessmentTypeText(assessmentType))},
            {"assessment_series_id", optionalIntJson(assessmentSeriesId)},
            {"assessment_category_id", optionalIntJson(assessmentCategoryId)},
            {"cues", std::move(cueList)},
            {"description", fromQString(description)},
            {"available_assessment_values", std::move(values)},
            {"is_bilateral", isBilateral},
            {"assessment_question", fromQString(assessmentQuestion)},
            {"answering_directions", fromQString(answeringDirections)},
            {"sub_assessment_order", subAssessmentOrder},
            {"primary_assessment_id", optionalIntJson(primaryAssessmentId)}};
}

} // namespace kinu
