#include "theme/application_theme.h"

#include "utils/extensions/hex_color.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <optional>

namespace kinu {

const QStringList &moduleFontFamilies() {
    static const QStringList families{QStringLiteral("Volte")};
    return families;
}

ApplicationTheme ApplicationTheme::build(const QString &primaryColor, bool isAppBarTransparent,
                                         const QString &fontFamily, const ColorTheme &colors,
                                         const TextTheme &text, ColorScheme scheme) {
    ApplicationTheme t;
    if (scheme == ColorScheme::Dark) {
        t.background = 0xFF14171C;
        t.onBackground = 0xFFFFFFFF;
        t.surface = 0xFF1C2028;
        t.onSurface = 0xFFFFFFFF;
        t.pageBackground = 0xFF14171C;
    }
    // An unreadable primary colour keeps the built-in one. The built-in one
    // is the light palette's assessments blue: the dark scheme lightens it,
    // with dark marks on its fills, as it does the accents. A primary colour
    // of the host's own is drawn as it is.
    const std::optional<QRgb> given = HexColor::fromHex(primaryColor);
    if (given && *given != t.primary) {
        t.primary = *given;
    } else if (scheme == ColorScheme::Dark) {
        const ColorTheme dark = ColorTheme::builtIn(ColorScheme::Dark);
        t.primary = dark.assessments;
        t.onPrimary = dark.onAccent;
    }
    t.appBarTransparent = isAppBarTransparent;
    t.appBarBackground = isAppBarTransparent ? 0x00000000 : t.primary;
    t.appBarForeground = isAppBarTransparent ? t.primary : 0xFFFFFFFF;
    t.appBarTitleStyle = text[TextTheme::LabelMedium];
    t.appBarTitleStyle.fontFamily = fontFamily;
    t.buttonElevation = colors.hideDropShadow ? 0 : 6;
    return t;
}

bool fontFamilyAvailable(const QString &family) {
    return moduleFontFamilies().contains(family) || QFontDatabase::hasFamily(family);
}

QFont fontFor(const TextStyle &style, const TextScale &scale) {
    QFont font = QGuiApplication::font();
    if (style.fontFamily) {
        QString family = *style.fontFamily;
        const QLatin1String package(kModuleFontPackage);
        if (family.startsWith(package)) {
            family = family.mid(package.size());
            if (fontFamilyAvailable(family)) {
                font.setFamilies({family});
            }
        } else {
            // A family named directly (the app bar's `fontFamily`) is looked up as given.
            font.setFamilies({family});
        }
    }
    if (style.size) {
        font.setPixelSize(scale.factor == 1.0 ? *style.size
                                              : static_cast<int>(*style.size * scale.factor + 0.5));
    } else if (scale.ofInherited != 1.0 && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale.ofInherited);
    }
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

} // namespace kinu
