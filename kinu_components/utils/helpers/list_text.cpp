/*
 * Cuts a question into styled pieces around its side marker, and joins list items into lines.
 */
#include "utils/helpers/list_text.h"

#include "utils/extensions/string_extension.h"

namespace kinu {

namespace {

const QString sideMarker = QStringLiteral("{side}");

// Adds two pieces, since the side has its own style: "left" gives " left" in sideStyle and " Side"
// in style.
void appendSide(QList<StyledText> &pieces, const QString &side, const QString &style,
                const QString &sideStyle) {
    pieces.append({.text = u' ' + side, .style = sideStyle});
    pieces.append({.text = QStringLiteral(" Side"), .style = style});
}

} // namespace

QList<StyledText> generateListText(const QString &side, bool isBilateral, const QString &style,
                                   const QString &sideStyle, const QString &text) {
    QList<StyledText> pieces;
    // isBilateral counts only here; a text with the marker shows the side whatever the flag says.
    if (!text.contains(sideMarker)) {
        pieces.append({.text = text, .style = style});
        if (isBilateral) {
            appendSide(pieces, side, style, sideStyle);
        }
        return pieces;
    }
    for (const QString &part : controlledSplit(text)) {
        if (part.isEmpty()) {
            continue;
        }
        // Tests for containing the marker, not for equality, so a last part with a further marker
        // is replaced as a whole: "{side} or {side}" gives the two side pieces twice, and " or "
        // is not drawn.
        if (part.contains(sideMarker)) {
            appendSide(pieces, side, style, sideStyle);
        } else {
            pieces.append({.text = part, .style = style});
        }
    }
    return pieces;
}

QString addBreakLinesToList(const QStringList &items) {
    if (items.isEmpty()) {
        return QStringLiteral("None");
    }
    return items.join(u'\n');
}

} // namespace kinu
