/*
 * Reads a dark flag and a text scale from the running application's palette and fonts, and settles
 * them against the host's own choices. Scales are clamped before they are combined.
 */
#include "theme/platform_appearance.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <algorithm>

namespace kinu {

PlatformAppearance PlatformAppearance::current() {
    PlatformAppearance a;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr) {
        return a;
    }
    const QPalette palette = QGuiApplication::palette();
    a.dark = palette.color(QPalette::Window).lightnessF() <
             palette.color(QPalette::WindowText).lightnessF();
    const double systemSize = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    const double appSize = QGuiApplication::font().pointSizeF();
    // pointSizeF is -1 for a font sized in pixels; the scale then stays 1.0.
    if (systemSize > 0 && appSize > 0) {
        a.textScale = std::clamp(appSize / systemSize, kMinTextScale, kMaxTextScale);
    }
    return a;
}

TextScale textScaleFor(std::optional<double> hostScale, double platformScale) {
    const double platform = std::clamp(platformScale, kMinTextScale, kMaxTextScale);
    if (!hostScale) {
        return {.factor = platform, .ofInherited = 1.0};
    }
    const double factor = std::clamp(*hostScale, kMinTextScale, kMaxTextScale);
    // Divides out what the inherited font already carries: host 1.5 over platform 1.25 gives 1.2,
    // and 1.25 * 1.2 is 1.5 again. The clamp keeps the divisor at 1.0 or more.
    return {.factor = factor, .ofInherited = factor / platform};
}

bool darkSchemeFor(const QString &colorScheme, bool platformDark) {
    if (colorScheme == QLatin1String("dark")) {
        return true;
    }
    return colorScheme == QLatin1String("system") && platformDark;
}

} // namespace kinu
