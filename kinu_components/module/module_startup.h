#pragma once

#include <QtCore/QUrl>

namespace kinu {

inline const QUrl kMyAppUrl{QStringLiteral("qrc:/qt/qml/Kinu/Components/module/MyApp.qml")};
// The module's view alone: the shell as an item, which a host (or MyApp) places.
inline const QUrl kModuleViewUrl{
    QStringLiteral("qrc:/qt/qml/Kinu/Components/module/ModuleView.qml")};

// Before the application object exists: the media backend the module is
// built for (unless the user chose one), the malloc arenas its decoders'
// threads share (limitAllocatorArenas), and the question to the session bus
// that the accessibility bridge waits for (accessibilityBridge::probeBus).
void prepareProcess();

// After it exists: the media backend loaded on a thread of its own
// (media::preloadMediaBackend), the accessibility bridge
// (accessibilityBridge::start), the module's own fonts, and the application's name and organisation
// ("KINU SDK Module", "KINU") and default locale (English, United States) where the host has set
// none.
void prepareApplication();
// The same in two steps, for a start that registers the fonts later: the
// names and the locale, then the fonts.
void nameApplication();
void registerApplicationFonts();

} // namespace kinu
