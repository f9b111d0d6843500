#pragma once

#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// Installs the module's language for a `locale` key ("de-DE"; empty: the
// process's default locale, the system's unless the host has set its own):
// the module's catalogue of that language among the application's
// translators (none for English, whose texts are the source; a
// `PseudoTranslator` for "en-XA" and "ar-XB"), and the locale as the default
// one, so that numbers and dates are formatted for it. `KinuModule` calls it
// on each new key, before the pages that configuration opens are made.
void installModuleLanguage(const QString &key);

// The view's side of the language: `rightToLeft` tells it to mirror its
// layouts, and on each change of the language the engine translates its
// texts again.
class ModuleLanguage : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;
    ~ModuleLanguage() override;

    bool rightToLeft() const { return m_rightToLeft; }
    // The locale in use, as BCP 47 ("de-DE").
    QString name() const { return m_name; }

    // The locale a `locale` key is drawn in (a pseudo-locale's included); the
    // default one for an empty key.
    static QLocale localeFor(const QString &key);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    void apply(const QString &key);

    bool m_rightToLeft = false;
    QString m_name;
};

} // namespace kinu
