/*
 * Derives the theme's inputs step by step from the host's module keys and the platform's
 * appearance. Scheme and text scale each combine one key with one platform value, and the colour
 * theme is then built on the scheme. Because every step watches its sources, a new key or a
 * platform change passes down the chain by itself.
 */
#pragma once

#include "persistence/module_keys_manager.h"
#include "theme/color_theme.h"
#include "theme/platform_appearance.h"
#include "theme/text_theme.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The platform's colour scheme and text scale, read again whenever the
// application's palette or font changes (`PlatformAppearanceWatcher`).
class PlatformAppearanceNotifier : public state::Notifier<PlatformAppearance> {
public:
    PlatformAppearance build() override { return PlatformAppearance::current(); }
    void refresh() { setState(PlatformAppearance::current()); }
};

inline const state::NotifierProvider<PlatformAppearanceNotifier> platformAppearanceProvider{
    "platformAppearanceProvider", state::Lifetime::KeepAlive};

// The palette the "colorScheme" key chooses.
inline const state::Provider<ColorScheme> colorSchemeProvider{
    "colorSchemeProvider",
    [](state::Ref ref) {
        // Key and platform flag are both watched whatever the key says, so darkSchemeFor alone
        // decides which one counts.
        const QString key = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::colorScheme));
        const bool platformDark =
            ref.watch(platformAppearanceProvider.select(&PlatformAppearance::dark));
        return darkSchemeFor(key, platformDark) ? ColorScheme::Dark : ColorScheme::Light;
    },
    state::Lifetime::KeepAlive};

// The text scale from the "textScale" key, else the platform's.
inline const state::Provider<TextScale> textScaleProvider{
    "textScaleProvider",
    [](state::Ref ref) {
        const auto host = ref.watch(moduleKeysManagerProvider.select(&ModuleKeys::textScale));
        const double platform =
            ref.watch(platformAppearanceProvider.select(&PlatformAppearance::textScale));
        return textScaleFor(host, platform);
    },
    state::Lifetime::KeepAlive};

class ColorThemeNotifier : public state::Notifier<ColorTheme> {
public:
    ColorTheme build() override {
        // Missing host colours become an empty object, so the defaults come from fromHost too.
        // Watching the scheme rebuilds the theme when only light and dark switch.
        const auto colors = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::colors));
        return ColorTheme::fromHost(colors.value_or(boost::json::object{}),
                                    ref().watch(colorSchemeProvider));
    }
};

// Does not watch the text scale: the sizes stay unscaled here, and Theme applies the scale when it
// makes the fonts. Scaling here as well would count it twice, 1.5 becoming 2.25.
class TextThemeNotifier : public state::Notifier<TextTheme> {
public:
    TextTheme build() override {
        const auto styles = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::textStyles));
        return TextTheme::fromHost(styles.value_or(boost::json::object{}));
    }
};

inline const state::NotifierProvider<ColorThemeNotifier> colorThemeNotifierProvider{
    "colorThemeNotifierProvider", state::Lifetime::KeepAlive};
inline const state::NotifierProvider<TextThemeNotifier> textThemeNotifierProvider{
    "textThemeNotifierProvider", state::Lifetime::KeepAlive};

} // namespace kinu
