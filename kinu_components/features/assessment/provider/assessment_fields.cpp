/*
 * Copies the parts of an assessment that the screen draws into plain values for QML, with the
 * input type as a name.
 */
#include "features/assessment/provider/assessment_fields.h"

#include "utils/extensions/id_text.h"

namespace kinu {

namespace {

QString inputTypeName(AssessmentType type) {
    switch (type) {
    case AssessmentType::dropdown:
        return QStringLiteral("dropdown");
    case AssessmentType::videoSlider:
        return QStringLiteral("videoSlider");
    case AssessmentType::multipleChoice:
        return QStringLiteral("multipleChoice");
    case AssessmentType::discreteSlider:
        return QStringLiteral("discreteSlider");
    }
    // Reached only by a value outside the four cases, which gets an empty name.
    return {};
}

} // namespace

AssessmentFields AssessmentFields::of(const Assessment &a) {
    // Designated initialisers have to follow the order in which the class declares its fields.
    return {.id = idText(a.id),
            .label = a.label,
            .labelUpper = a.label.toUpper(),
            .question = a.assessmentQuestion,
            .video = a.assessmentVideo,
            .cues = a.cues,
            .inputType = inputTypeName(a.assessmentType)};
}

} // namespace kinu
