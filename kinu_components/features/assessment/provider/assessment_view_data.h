#pragma once

#include <kinu_api/models/assessments/assessment.h>

#include <boost/json.hpp>

#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>

#include <optional>

namespace kinu {

// What the answer inputs and the frames around them draw of one assessment:
// { id, label, labelUpper, question, video, cues, inputType, values }, where
// `inputType` is "dropdown", "videoSlider", "multipleChoice" or
// "discreteSlider" and each of `values` is { id, description, value, image }.
QVariantMap assessmentViewData(const Assessment &assessment);

// The text shown over the answer input of the assessment screen: the
// question (the label when there is none) with the side of the body where
// the question names it, or after it for a two-sided assessment. Returned as
// styled text for a Text item: `textColor` for the words, `sideColor` for the
// side word.
QString assessmentHeaderText(const Assessment &assessment, const QString &side,
                             const QColor &textColor, const QColor &sideColor);

// The line under the header: the answering directions when the assessment
// has a video, otherwise its question.
QString assessmentSubtitle(const Assessment &assessment);

// Assessments travel through QML as opaque values: a page hands the one it
// fetched to the content that answers it.
inline QVariant toVariant(const Assessment &assessment) {
    return QVariant::fromValue(assessment);
}
std::optional<Assessment> assessmentFromVariant(const QVariant &value);

// A values object ({"<id>": "v"} or {"<id>": {"left_value", "right_value"}})
// as QML sees it: texts and maps of texts.
QVariantMap valuesToVariant(const boost::json::object &values);

} // namespace kinu
