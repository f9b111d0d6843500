/*
 * Copies the module's state into the objects that QML binds to. The Theme constructor listens to
 * the providers and module keys that feed the theme, and a change in any of them leads to one
 * refresh, which reads all inputs again and hands them to the colours, the text and the
 * application theme in turn. Each setter stores its values before it emits changed, so a binding
 * that runs on the signal finds the new ones.
 */
#include "theme/theme.h"

#include "companion/module_handle.h"
#include "persistence/module_keys_manager.h"
#include "theme/theme_providers.h"
#include "utils/styles/border_radius.h"

namespace kinu {

QColor ThemeColors::sliderInputColor() const {
    return QColor::fromRgba(m_theme.sliderInputColor.value_or(m_theme.assessments));
}

QColor ThemeColors::sliderInputBackgroundColor() const {
    // An unset background gets a fixed opaque colour, the same in light and dark, while the other
    // two slider colours fall back to the theme's assessments.
    return QColor::fromRgba(m_theme.sliderInputBackgroundColor.value_or(0xFFF6E0A6));
}

QColor ThemeColors::sliderInputIconColor() const {
    return QColor::fromRgba(m_theme.sliderInputIconColor.value_or(m_theme.assessments));
}

void ThemeColors::setTheme(const ColorTheme &theme, bool dark) {
    // Theme::refresh also runs for changes that leave the colours alone, such as a new font
    // family; without this check each of them would make QML evaluate the colour bindings again.
    if (theme == m_theme && dark == m_dark) {
        return;
    }
    m_theme = theme;
    m_dark = dark;
    emit changed();
}

ThemeText::ThemeText(QObject *parent)
    : QObject(parent) {
    setTheme(TextTheme{}, ColorTheme{}.kinuBlack);
}

QFont ThemeText::font(const QString &slotName) const {
    const auto &table = TextTheme::slotTable();
    // Entry i of the table must describe slot i, because m_fonts is filled by slot number. The
    // match is case-sensitive, and an unknown name gets the bodyMedium font.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (slotName == QLatin1String(table[i].name)) {
            return m_fonts[i];
        }
    }
    return m_fonts[TextTheme::BodyMedium];
}

void ThemeText::setTheme(const TextTheme &theme, QRgb bodyColor, const TextScale &scale) {
    for (int s = 0; s < TextTheme::SlotCount; ++s) {
        m_fonts[s] = fontFor(theme.styles[s], scale);
    }
    m_bodyColor = QColor::fromRgba(bodyColor);
    emit changed();
}

void ThemeApp::setTheme(const ApplicationTheme &theme, const QFont &buttonFont,
                        const QFont &appBarTitleFont) {
    m_theme = theme;
    m_buttonFont = buttonFont;
    m_appBarTitleFont = appBarTitleFont;
    emit changed();
}

Theme::Theme(state::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_platformWatcher(container) {
    auto onChange = [this](const auto *, const auto &) {
        refresh();
    };
    m_subscriptions.push_back(m_container.listen(colorThemeNotifierProvider, onChange, false));
    m_subscriptions.push_back(m_container.listen(textThemeNotifierProvider, onChange, false));
    // Only the keys that refresh passes straight to ApplicationTheme::build are listened to here;
    // the host's colours and text styles arrive through the two notifiers above.
    m_subscriptions.push_back(m_container.listen(
        moduleKeysManagerProvider.select(&ModuleKeys::primaryColor), onChange, false));
    m_subscriptions.push_back(m_container.listen(
        moduleKeysManagerProvider.select(&ModuleKeys::isAppBarTransparent), onChange, false));
    m_subscriptions.push_back(m_container.listen(
        moduleKeysManagerProvider.select(&ModuleKeys::fontFamily), onChange, false));
    m_subscriptions.push_back(m_container.listen(colorSchemeProvider, onChange, false));
    m_subscriptions.push_back(m_container.listen(textScaleProvider, onChange, false));
    refresh();
}

Theme *Theme::create(QQmlEngine *engine, QJSEngine *) {
    ModuleHandle *module = ModuleHandle::of(engine);
    Q_ASSERT(module != nullptr);
    auto *theme = new Theme(module->container());
    QJSEngine::setObjectOwnership(theme, QJSEngine::JavaScriptOwnership);
    return theme;
}

void Theme::refresh() {
    // All inputs are copied before the first setter emits, so QML code run by a signal cannot make
    // the later setters work from a newer state than the earlier ones.
    const ColorTheme colors = m_container.read(colorThemeNotifierProvider);
    const TextTheme text = m_container.read(textThemeNotifierProvider);
    const ModuleKeys keys = m_container.read(moduleKeysManagerProvider);
    const ColorScheme scheme = m_container.read(colorSchemeProvider);
    const TextScale scale = m_container.read(textScaleProvider);
    m_colors.setTheme(colors, scheme == ColorScheme::Dark);
    m_text.setTheme(text, colors.kinuBlack, scale);
    const ApplicationTheme app = ApplicationTheme::build(
        keys.primaryColor, keys.isAppBarTransparent, keys.fontFamily, colors, text, scheme);
    m_app.setTheme(app, fontFor(text[TextTheme::LabelLarge], scale),
                   fontFor(app.appBarTitleStyle, scale));
}

int Theme::smallRadius() const {
    return kSmallBorderRadiusCircular;
}
int Theme::mediumRadius() const {
    return kMediumBorderRadiusCircular;
}
int Theme::bigRadius() const {
    return kBigBorderRadiusCircular;
}

} // namespace kinu
