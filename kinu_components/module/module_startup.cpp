#include "module/module_startup.h"

#include "kinu_media/media_backend_preload.h"
#include "module/accessibility_bridge.h"
#include "module/allocator_arenas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#if __has_include(<register_fonts.h>)
#include <register_fonts.h>
#define KINU_HAVE_MODULE_FONTS 1
#endif

namespace kinu {

void prepareProcess() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    // Before any thread has allocated: glibc takes a cap set later only
    // while it has made few arenas.
    limitAllocatorArenas();
    // The session bus answers while the application is made.
    accessibilityBridge::probeBus();
}

void nameApplication() {
    // What the host set stays: each is set only where the host has set none. An application
    // name that is the program's file name is Qt's stand-in for none, and a default locale that
    // is the system's is none chosen.
    const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty() || name == program) {
        QCoreApplication::setApplicationName(QStringLiteral("KINU SDK Module"));
    }
    if (QCoreApplication::organizationName().isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("KINU"));
    }
    // On a system in another language the module speaks and formats in that one.
    const QLocale::Language system = QLocale::system().language();
    if (QLocale() == QLocale::system() &&
        (system == QLocale::English || system == QLocale::C || system == QLocale::AnyLanguage)) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
}

void registerApplicationFonts() {
#ifdef KINU_HAVE_MODULE_FONTS
    registerModuleFonts();
#endif
}

void prepareApplication() {
    // Off the UI thread while the first page opens, not inside the first video's.
    media::preloadMediaBackend();
    accessibilityBridge::start();
    nameApplication();
    registerApplicationFonts();
}

} // namespace kinu
