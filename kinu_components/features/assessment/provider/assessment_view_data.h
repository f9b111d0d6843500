#pragma once

#include <kinu_api/models/assessments/assessment.h>

#include <boost/json.hpp>

#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>

namespace kinu {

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

// A values object ({"<id>": "v"} or {"<id>": {"left_value", "right_value"}})
// as QML sees it: texts and maps of texts.
QVariantMap valuesToVariant(const boost::json::object &values);

} // namespace kinu
