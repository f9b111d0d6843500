#include "register_fonts.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>

// The asset resources live in their own object files; naming the initialiser here
// keeps them linked into every program that registers the fonts.
static void initAssetResources() {
    Q_INIT_RESOURCE(kinu_assets);
}

namespace kinu {

int registerModuleFonts() {
    // Once loaded the fonts stay; a call that found no font database (no
    // QGuiApplication yet) is retried by the next one.
    static int loaded = 0;
    if (loaded > 0) {
        return loaded;
    }
    initAssetResources();
    const QDir fonts(QStringLiteral(":/assets/fonts"));
    const QStringList files =
        fonts.entryList({QStringLiteral("Volte-*.otf")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) {
            ++loaded;
        }
    }
    return loaded;
}

} // namespace kinu
