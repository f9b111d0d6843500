/*
 * Prepares assessment data for QML: coloured header markup, the subtitle, and a values object
 * converted to nested variant maps.
 */
#include "features/assessment/provider/assessment_view_data.h"

#include "utils/helpers/list_text.h"

namespace kinu {

namespace {

// Style names of the header pieces; only the side word is drawn apart.
const QString kTextPiece = QStringLiteral("text");
// Passed to generateListText and compared with each returned piece's style, so both uses must
// share this constant.
const QString kSidePiece = QStringLiteral("side");

} // namespace

QString assessmentHeaderText(const Assessment &a, const QString &side, const QColor &textColor,
                             const QColor &sideColor) {
    const QString question = a.assessmentQuestion.isEmpty() ? a.label : a.assessmentQuestion;
    QString styled;
    for (const StyledText &piece :
         generateListText(side, a.isBilateral, kTextPiece, kSidePiece, question)) {
        const QColor &color = piece.style == kSidePiece ? sideColor : textColor;
        // Escaping keeps a "<" in the question as visible text instead of markup. The two-argument
        // arg() fills both places in one pass, so a "%1" inside the text is left alone. Opaque red
        // becomes "#ffff0000".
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
        // Nested objects recurse; members that are neither objects nor strings, such as numbers,
        // arrays or null, are left out of the map.
        if (member.value().is_object()) {
            map.insert(key, valuesToVariant(member.value().get_object()));
        } else if (member.value().is_string()) {
            const boost::json::string &text = member.value().get_string();
            map.insert(key, QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
    }
    return map;
}

} // namespace kinu
