/*
 * Runs sample strings through both kinds of pseudo text and compares placeholder counts, length
 * and letters with the English. A second test maps locale names to a kind, or to none, and
 * translates through an instance.
 */
#include "module/pseudo_translator.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

namespace {

using kinu::PseudoTranslator;
using Kind = PseudoTranslator::Kind;

TEST(PseudoTranslator, KeepsPlaceholdersAndLineBreaks) {
    const char *texts[] = {"Continue", "Move %L1 of %L2", "%1/%2 complete, %n left",
                           "Movement\nHealth Dashboard", "QUESTION %L12/%L13"};
    const QString placeholders[] = {
        QStringLiteral("%L1"), QStringLiteral("%L2"), QStringLiteral("%L12"), QStringLiteral("%1"),
        QStringLiteral("%2"),  QStringLiteral("%n"),  QStringLiteral("\n")};
    for (const char *text : texts) {
        const QString english = QString::fromUtf8(text);
        for (Kind kind : {Kind::Accented, Kind::Arabic}) {
            const QString pseudo = PseudoTranslator::pseudoText(kind, english);
            for (const QString &placeholder : placeholders) {
                // `%L1` is also found inside `%L12`, so a count can exceed the real placeholders,
                // but equally on both sides: "QUESTION %L12/%L13" counts two for `%L1`.
                EXPECT_EQ(pseudo.count(placeholder), english.count(placeholder))
                    << text << " -> " << pseudo.toStdString();
            }
            if (kind == Kind::Accented) {
                // About 40% longer, in brackets, with accents.
                EXPECT_GE(pseudo.size(), english.size() * 13 / 10) << text;
                // The brackets count towards the length and the divisions round down: the 8
                // characters of "Continue" must become 10 to 13.
                EXPECT_LE(pseudo.size(), english.size() * 15 / 10 + 1) << text;
                EXPECT_TRUE(pseudo.startsWith(u'[') && pseudo.endsWith(u']')) << text;
                EXPECT_TRUE(
                    pseudo.contains(QRegularExpression(QStringLiteral("[åçéîñöüýšžÅÇÉÎÑÖÜÝŠŽ]"))))
                    << text;
            } else {
                // Arabic letters only, outside the placeholders.
                QString letters = pseudo;
                // The L and n of the placeholders would match the Latin pattern. Removing `%L1`
                // before `%L12` may leave a digit, which the pattern ignores.
                for (const QString &placeholder : placeholders) {
                    letters.remove(placeholder);
                }
                EXPECT_FALSE(letters.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                    << pseudo.toStdString();
            }
        }
    }
}

TEST(PseudoTranslator, AnswersOnlyForItsTwoLocales) {
    EXPECT_EQ(PseudoTranslator::kindOf(QStringLiteral("en-XA")), Kind::Accented);
    // The names are tried with a hyphen and with an underscore; the language alone is not enough,
    // as plain `ar` gives no kind.
    EXPECT_EQ(PseudoTranslator::kindOf(QStringLiteral("ar_XB")), Kind::Arabic);
    EXPECT_EQ(PseudoTranslator::kindOf(QStringLiteral("en-US")), std::nullopt);
    EXPECT_EQ(PseudoTranslator::kindOf(QStringLiteral("ar")), std::nullopt);
    const PseudoTranslator translator(Kind::Accented);
    EXPECT_EQ(translator.translate("Ctx", "Back"), QStringLiteral("[Båçk]"));
    EXPECT_TRUE(translator.translate("Ctx", "").isEmpty());
}

} // namespace
