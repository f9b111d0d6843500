/*
 * Converts an assessment between JSON and its struct. fromJson() insists on the required keys,
 * gives the others a default or nullopt, and leaves the answer choices to
 * AvailableAssessmentValue; toJson() writes the same keys back. Both directions of the type text
 * go through kTypeTexts, so they cannot drift apart. isCompleted takes no part in either
 * direction, so it is false again after a round trip.
 */
#include "kinu_api/models/assessments/assessment.h"

#include <kinu_json/json_read.h>

#include <utility>

namespace kinu {

using namespace json;
namespace bj = boost::json;

// The JSON texts of the types: plain ASCII, compared as they stand in the document.
static constexpr std::pair<std::string_view, AssessmentType> kTypeTexts[] = {
    {"Drop-down", AssessmentType::dropdown},
    {"Video-Slider", AssessmentType::videoSlider},
    {"Multiple Choice", AssessmentType::multipleChoice},
    {"Discrete slider", AssessmentType::discreteSlider}};

// A type without a row in the table gives the empty text, which assessmentTypeFromText() refuses,
// so a new enumerator needs its row.
QString assessmentTypeText(AssessmentType type) {
    for (const auto &[text, t] : kTypeTexts) {
        if (t == type) {
            return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        }
    }
    return {};
}

// The comparison is byte for byte: "Drop-down" matches, while "drop-down" or a trailing space
// throws.
AssessmentType assessmentTypeFromText(std::string_view utf8, const json::Path &path) {
    for (const auto &[text, type] : kTypeTexts) {
        if (utf8 == text) {
            return type;
        }
    }
    throw JsonReadError(path.toString(), QStringLiteral("unknown assessment type"));
}

AssessmentType assessmentTypeFromText(const QString &text, const json::Path &path) {
    // Held in a local because the view passed on points into it for the length of the call.
    const QByteArray utf8 = text.toUtf8();
    return assessmentTypeFromText(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), path);
}

// Writes null instead of dropping the key; optionalInt() reads that null back as nullopt.
static bj::value optionalIntJson(const std::optional<qint64> &v) {
    return v ? bj::value(*v) : bj::value(nullptr);
}

// Fields are read in the order written and the first bad one throws, so a half-filled record is
// never returned.
Assessment Assessment::fromJson(const bj::value &v, const json::Path &path) {
    const auto &o = asObject(v, path);
    Assessment a;
    a.id = requiredInt(o, "id", path);
    a.partnerId = requiredInt(o, "partner_id", path);
    a.label = requiredString(o, "label", path);
    // Missing media addresses become empty texts, so users of the record test for empty rather
    // than for nullopt.
    a.assessmentThumbnail = stringOr(o, "assessment_thumbnail", path);
    a.assessmentVideo = stringOr(o, "assessment_video", path);
    a.assessmentType = assessmentTypeFromText(requiredText(o, "assessment_type", path),
                                              path.key("assessment_type"));
    // Kept optional so that "no series" stays distinct from an id of 0.
    a.assessmentSeriesId = optionalInt(o, "assessment_series_id", path);
    a.assessmentCategoryId = optionalInt(o, "assessment_category_id", path);
    a.cues = requiredStringList(o, "cues", path);
    a.description = requiredString(o, "description", path);
    // The key is passed on as the path so that an error inside an element can name it, as in
    // "available_assessment_values[2].id". The array must be present but may be empty.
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
    // Optional texts that are empty are written as "", which stringOr() reads back as the same
    // empty text.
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
