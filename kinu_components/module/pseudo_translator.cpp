/*
 * Turns source texts into pseudo-translations at lookup time, with no catalogue file. The
 * translator hands each non-empty text to a character-by-character rewrite, which copies
 * placeholders whole and maps the other characters through one of two fixed tables. The accented
 * kind is then padded and bracketed.
 */
#include "module/pseudo_translator.h"

#include <QtCore/QHash>

#include <algorithm>

namespace kinu {

namespace {

QChar accented(QChar c) {
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> t;
        const QString plain = QStringLiteral("aAcCeEiInNoOuUyYsSzZ");
        // Paired with `plain` by index, so both strings must keep the same length and order.
        const QString marked = QStringLiteral("åÅçÇéÉîÎñÑöÖüÜýÝšŠžŽ");
        for (qsizetype i = 0; i < plain.size(); ++i) {
            t.insert(plain[i], marked[i]);
        }
        return t;
    }();
    return table.value(c, c);
}

QChar arabic(QChar c) {
    // One Arabic letter per Latin one, case folded.
    static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنه");
    const QChar lower = c.toLower();
    if (lower >= u'a' && lower <= u'z') {
        return letters[lower.unicode() - u'a'];
    }
    return c;
}

// The length of a placeholder starting at `at` ("%1", "%L12", "%n"), or 0.
qsizetype placeholderAt(const QString &text, qsizetype at) {
    if (text[at] != u'%' || at + 1 >= text.size()) {
        return 0;
    }
    qsizetype end = at + 1;
    if (text[end] == u'n') {
        return 2;
    }
    if (text[end] == u'L') {
        ++end;
    }
    const qsizetype digits = end;
    while (end < text.size() && text[end].isDigit()) {
        ++end;
    }
    // A "%" or "%L" without digits gives 0 and is then treated as ordinary text.
    return end > digits ? end - at : 0;
}

} // namespace

std::optional<PseudoTranslator::Kind> PseudoTranslator::kindOf(const QString &localeName) {
    QString name = localeName;
    name.replace(u'_', u'-');
    if (name.compare(QLatin1String("en-XA"), Qt::CaseInsensitive) == 0) {
        return Kind::Accented;
    }
    if (name.compare(QLatin1String("ar-XB"), Qt::CaseInsensitive) == 0) {
        return Kind::Arabic;
    }
    return std::nullopt;
}

QString PseudoTranslator::pseudoText(Kind kind, const QString &text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        // Without this, "%n" would turn into "%ñ" and no longer be filled in.
        if (const qsizetype length = placeholderAt(text, i)) {
            out += text.mid(i, length);
            i += length;
            continue;
        }
        out += kind == Kind::Accented ? accented(text[i]) : arabic(text[i]);
        ++i;
    }
    if (kind == Kind::Accented && !text.isEmpty()) {
        // About 40% more, the brackets included, as a longer language would need.
        const qsizetype extra = std::max<qsizetype>(0, (text.size() * 4 + 9) / 10 - 2);
        // The padding comes in words of up to five, so that it wraps as words do.
        QString padding;
        // "Continue" has 8 characters, so `extra` is (32 + 9) / 10 - 2 = 2: a space and one dot.
        // Texts of up to three characters get brackets only.
        for (qsizetype i = 0; i < extra; ++i) {
            padding += (i % 6 == 0) ? u' ' : u'·';
        }
        out = u'[' + out + padding + u']';
    }
    return out;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const {
    if (sourceText == nullptr || *sourceText == '\0') {
        // A null string tells Qt that this translator has no translation.
        return {};
    }
    return pseudoText(m_kind, QString::fromUtf8(sourceText));
}

} // namespace kinu
