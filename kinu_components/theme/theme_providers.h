/*
 * Derives the colour theme and the text theme from the host's module keys, each in a notifier that
 * watches just its own field and passes it to the matching fromHost. Both providers are kept
 * alive.
 */
#pragma once

#include "persistence/module_keys_manager.h"
#include "theme/color_theme.h"
#include "theme/text_theme.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

class ColorThemeNotifier : public state::Notifier<ColorTheme> {
public:
    ColorTheme build() override {
        const auto colors = ref().watch(moduleKeysManagerProvider.select(&ModuleKeys::colors));
        // When the host gave no colours, an empty object takes the same path through fromHost, so
        // there is no separate default branch here; the text styles do likewise.
        return ColorTheme::fromHost(colors.value_or(boost::json::object{}));
    }
};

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
