#pragma once

#include <QtCore/QTranslator>

#include <optional>

namespace kinu {

// The two pseudo-locales a developer checks the pages with, as translators of
// every text: "en-XA" gives each text accents and about 40% more length in
// brackets ("Continue" is "[Çöñtîñüé ·]"), so that a label too tight for a longer
// language shows; "ar-XB" writes each text in Arabic letters, so that the
// module is drawn right to left. Placeholders ("%1", "%L2", "%n") and line
// breaks stay as they are.
class PseudoTranslator : public QTranslator {
    Q_OBJECT

public:
    enum class Kind { Accented, Arabic };

    // The kind a locale name ("en-XA", "ar_XB") asks for, if it is one of the two.
    static std::optional<Kind> kindOf(const QString &localeName);
    static QString pseudoText(Kind kind, const QString &text);

    explicit PseudoTranslator(Kind kind, QObject *parent = nullptr)
        : QTranslator(parent)
        , m_kind(kind) {}

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    Kind m_kind;
};

} // namespace kinu
