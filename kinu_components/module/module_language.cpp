#include "module/module_language.h"

#include "companion/module_handle.h"
#include "module/pseudo_translator.h"
#include "persistence/module_keys_manager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <memory>
#include <optional>

namespace kinu {

namespace {

// The one catalogue the module has installed, whichever view installed it.
std::unique_ptr<QTranslator> &installedCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

void install(std::unique_ptr<QTranslator> catalogue) {
    std::unique_ptr<QTranslator> &installed = installedCatalogue();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
    }
    installed = std::move(catalogue);
    if (installed) {
        QCoreApplication::installTranslator(installed.get());
    }
}

// The process's default locale as it was before a `locale` key replaced it,
// so that a configuration without the key goes back to it.
std::optional<QLocale> &defaultBeforeKey() {
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

ModuleLanguage::~ModuleLanguage() = default;

QLocale ModuleLanguage::localeFor(const QString &key) {
    const QString name = key.trimmed();
    if (name.isEmpty()) {
        // The process's default: the system's, or the one its host has set.
        return defaultBeforeKey().value_or(QLocale());
    }
    // A pseudo-locale keeps the English formats; the Arabic one is drawn right to left.
    if (const auto pseudo = PseudoTranslator::kindOf(name)) {
        return *pseudo == PseudoTranslator::Kind::Arabic
                   ? QLocale(QLocale::Arabic)
                   : QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return QLocale(name);
}

void installModuleLanguage(const QString &key) {
    const auto pseudo = PseudoTranslator::kindOf(key.trimmed());
    const QLocale locale = ModuleLanguage::localeFor(key);
    std::unique_ptr<QTranslator> catalogue;
    if (pseudo) {
        catalogue = std::make_unique<PseudoTranslator>(*pseudo);
    } else if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        auto found = std::make_unique<QTranslator>();
        if (found->load(locale, QStringLiteral("kinu"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
            catalogue = std::move(found);
        }
    }
    install(std::move(catalogue));
    // Without the key (or with a pseudo-locale) the formats are the process's own again.
    if (!pseudo && !key.trimmed().isEmpty()) {
        if (!defaultBeforeKey()) {
            defaultBeforeKey() = QLocale();
        }
        QLocale::setDefault(locale);
    } else if (defaultBeforeKey()) {
        QLocale::setDefault(*defaultBeforeKey());
    }
}

void ModuleLanguage::attached(ModuleHandle &module) {
    apply(module.container().read(moduleKeysManagerProvider).locale);
}

void ModuleLanguage::retranslate() {
    if (ModuleHandle *handle = module()) {
        apply(handle->container().read(moduleKeysManagerProvider).locale);
    }
}

void ModuleLanguage::apply(const QString &key) {
    const QLocale locale = localeFor(key);
    const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
    const QString name =
        PseudoTranslator::kindOf(key.trimmed()) ? key.trimmed() : locale.bcp47Name();
    if (rightToLeft != m_rightToLeft || name != m_name) {
        m_rightToLeft = rightToLeft;
        m_name = name;
        emit changed();
    }
    // The catalogue is installed by now; the texts already drawn follow it.
    if (QQmlEngine *engine = qmlEngine(this)) {
        engine->retranslate();
    }
}

} // namespace kinu
