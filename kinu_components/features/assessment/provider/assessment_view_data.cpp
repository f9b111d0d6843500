#include "features/assessment/provider/assessment_view_data.h"

#include "utils/extensions/id_text.h"
#include "utils/helpers/list_text.h"

#include <QtCore/QVariantList>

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
    return {};
}

// Style names of the header pieces; only the side word is drawn apart.
const QString kTextPiece = QStringLiteral("text");
const QString kSidePiece = QStringLiteral("side");

} // namespace

QVariantMap assessmentViewData(const Assessment &a) {
    QVariantList values;
    values.reserve(a.availableAssessmentValues.size());
    for (const AvailableAssessmentValue &v : a.availableAssessmentValues) {
        values.push_back(QVariantMap{{QStringLiteral("id"), idText(v.id)},
                                     {QStringLiteral("description"), v.description},
                                     {QStringLiteral("value"), v.value},
                                     {QStringLiteral("image"), v.assessmentValueImage}});
    }
    return {{QStringLiteral("id"), idText(a.id)},
            {QStringLiteral("label"), a.label},
            {QStringLiteral("labelUpper"), a.label.toUpper()},
            {QStringLiteral("question"), a.assessmentQuestion},
            {QStringLiteral("video"), a.assessmentVideo},
            {QStringLiteral("cues"), a.cues},
            {QStringLiteral("inputType"), inputTypeName(a.assessmentType)},
            {QStringLiteral("values"), values}};
}

QString assessmentHeaderText(const Assessment &a, const QString &side, const QColor &textColor,
                             const QColor &sideColor) {
    const QString question = a.assessmentQuestion.isEmpty() ? a.label : a.assessmentQuestion;
    QString styled;
    for (const StyledText &piece :
         generateListText(side, a.isBilateral, kTextPiece, kSidePiece, question)) {
        const QColor &color = piece.style == kSidePiece ? sideColor : textColor;
        styled += QStringLiteral("<font color=\"%1\">%2</font>")
                      .arg(color.name(QColor::HexArgb), piece.text.toHtmlEscaped());
    }
    return styled;
}

QString assessmentSubtitle(const Assessment &a) {
    return a.assessmentVideo.isEmpty() ? a.assessmentQuestion : a.answeringDirections;
}

QVariantMap valuesToVariant(const boost::json::object &values) {
    QVariantMap map;
    for (const auto &member : values) {
        const QString key = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
        if (member.value().is_object()) {
            map.insert(key, valuesToVariant(member.value().get_object()));
        } else if (member.value().is_string()) {
            const boost::json::string &text = member.value().get_string();
            map.insert(key, QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
    }
    return map;
}

std::optional<Assessment> assessmentFromVariant(const QVariant &value) {
    if (value.metaType() != QMetaType::fromType<Assessment>()) {
        return std::nullopt;
    }
    return value.value<Assessment>();
}

} // namespace kinu
