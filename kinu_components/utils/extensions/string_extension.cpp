/*
 * Changes the case of words and splits texts at the side marker; toTitleCase applies toCapitalized
 * to each word.
 */
#include "utils/extensions/string_extension.h"

#include <QtCore/QStringView>

namespace kinu {

namespace {

const QString sideMarker = QStringLiteral("{side}");

} // namespace

QString toCapitalized(const QString &text) {
    if (text.isEmpty()) {
        return text;
    }
    // The first character may be a surrogate pair.
    const qsizetype first =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.first(first).toUpper() + text.sliced(first).toLower();
}

QString toTitleCase(const QString &text) {
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar character : text) {
        // Compares with the last character kept, so a run of any length leaves its first space.
        // Other white space is not touched.
        if (character == u' ' && collapsed.endsWith(u' ')) {
            continue;
        }
        collapsed.append(character);
    }
    QStringList words = collapsed.split(u' ');
    // A leading or trailing space yields an empty word, which toCapitalized returns as it is, so
    // the join restores that space.
    for (QString &word : words) {
        word = toCapitalized(word);
    }
    return words.join(u' ');
}

QStringList controlledSplit(const QString &text) {
    const qsizetype at = text.indexOf(sideMarker);
    if (at < 0) {
        return {text};
    }
    // With the marker at the very end, sliced starts at the text's size, which is allowed and
    // gives an empty part.
    return {text.first(at), sideMarker, text.sliced(at + sideMarker.size())};
}

} // namespace kinu
