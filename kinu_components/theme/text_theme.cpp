/*
 * Keeps one table of text style slots, from which the default styles are built and the host's keys
 * are looked up. A host theme starts as the full default set and has single slots replaced.
 */
#include "theme/text_theme.h"

#include <kinu_json/json_read.h>

namespace kinu {

// Rows are indexed by Slot, so their order must match the enum's; a swapped row would give a slot
// another's key, size and weight.
const std::array<TextTheme::SlotInfo, TextTheme::SlotCount> &TextTheme::slotTable() {
    static const std::array<SlotInfo, SlotCount> table{{
        {"displayLarge", "display_large", 45, 800},
        {"displayMedium", "display_medium", 45, 700},
        {"displaySmall", "display_small", 36, 700},
        {"headlineLarge", "headline_large", 28, 700},
        {"headlineMedium", "headline_medium", 24, 600},
        {"headlineSmall", "headline_small", 22, 600},
        {"titleLarge", "title_large", 16, 700},
        {"titleMedium", "title_medium", 16, 400},
        {"titleSmall", "title_small", 14, 600},
        {"bodyLarge", "body_large", 14, 500},
        {"bodyMedium", "body_medium", 12, 500},
        {"bodySmall", "body_small", 12, 500},
        {"labelLarge", "label_large", 15, 600},
        {"labelMedium", "label_medium", 12, 600},
        {"labelSmall", "label_small", 10, 700},
    }};
    return table;
}

TextStyle TextTheme::defaultStyle(Slot slot) {
    const SlotInfo &info = slotTable()[slot];
    // The package prefix marks the family as the module's own; fontFor strips it before the
    // lookup.
    return TextStyle{.fontFamily = QLatin1String(kModuleFontPackage) + QStringLiteral("Volte"),
                     .size = info.defaultSize,
                     .weight = info.defaultWeight};
}

TextTheme::TextTheme() {
    for (int s = 0; s < SlotCount; ++s) {
        styles[s] = defaultStyle(static_cast<Slot>(s));
    }
}

TextTheme TextTheme::fromHost(const boost::json::object &textStyles) {
    TextTheme theme;
    for (int s = 0; s < SlotCount; ++s) {
        if (const boost::json::value *host = json::member(textStyles, slotTable()[s].hostKey)) {
            if (std::optional<TextStyle> style = getTextStyle(*host)) {
                // Replaces the whole slot: no default size, weight or family is merged in here. A
                // missing key or unreadable style leaves the default.
                theme.styles[s] = *style;
            }
        }
    }
    return theme;
}

} // namespace kinu
