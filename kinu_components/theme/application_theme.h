#pragma once

#include "persistence/models/module_keys.h"
#include "theme/color_theme.h"
#include "theme/platform_appearance.h"
#include "theme/text_theme.h"

#include <QtGui/QFont>
#include <QtGui/QRgb>

namespace kinu {

// The theme the shell installs for the standard controls: colour scheme, app
// bar and button geometry, built from the keys and the two host themes.
struct ApplicationTheme {
    QRgb primary = 0xFF3E66B9;
    QRgb onPrimary = 0xFFFFFFFF;
    QRgb secondary = 0xFF03DAC6;
    QRgb onSecondary = 0xFF000000;
    QRgb error = 0xFFB00020;
    QRgb onError = 0xFFFFFFFF;
    QRgb background = 0xFFFFFFFF;
    QRgb onBackground = 0xFF000000;
    QRgb surface = 0xFFFFFFFF;
    QRgb onSurface = 0xFF000000;
    QRgb pageBackground = 0xFFFFFFFF;

    bool appBarTransparent = false;
    QRgb appBarBackground = 0xFF3E66B9;
    QRgb appBarForeground = 0xFFFFFFFF;
    TextStyle appBarTitleStyle; // label medium in `fontFamily`, as given

    int buttonWidth = 300;
    int buttonHeight = 50;
    int buttonRadius = 0;
    int buttonElevation = 6;
    int outlineWidth = 1;

    // The dark scheme draws the pages, surfaces and their text dark side up.
    static ApplicationTheme build(const QString &primaryColor, bool isAppBarTransparent,
                                  const QString &fontFamily, const ColorTheme &colors,
                                  const TextTheme &text, ColorScheme scheme = ColorScheme::Light);

    bool operator==(const ApplicationTheme &) const = default;
};

// The font a text style draws with: the family the style names when it is
// one of the module's own or one the host registered (QFontDatabase, e.g.
// QFontDatabase::addApplicationFont), otherwise the platform's default font;
// its size multiplied by the text scale.
QFont fontFor(const TextStyle &style, const TextScale &scale = {});

// Whether `family` can be drawn: one of the module's own families, or one
// the font database knows. Needs a QGuiApplication.
bool fontFamilyAvailable(const QString &family);

// Families the module ships as its own font files.
const QStringList &moduleFontFamilies();

} // namespace kinu
