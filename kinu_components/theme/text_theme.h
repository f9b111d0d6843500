#pragma once

#include "utils/helpers/text_style.h"

#include <boost/json.hpp>

#include <array>

namespace kinu {

// The fifteen named text styles, restyled by the host's "text_styles".
struct TextTheme {
    enum Slot {
        DisplayLarge,
        DisplayMedium,
        DisplaySmall,
        HeadlineLarge,
        HeadlineMedium,
        HeadlineSmall,
        TitleLarge,
        TitleMedium,
        TitleSmall,
        BodyLarge,
        BodyMedium,
        BodySmall,
        LabelLarge,
        LabelMedium,
        LabelSmall,
        SlotCount
    };

    struct SlotInfo {
        const char *name;    // the name pages bind to, e.g. "bodyLarge"
        const char *hostKey; // the key of the host's object, e.g. "body_large"
        int defaultSize;
        int defaultWeight;
    };
    static const std::array<SlotInfo, SlotCount> &slotTable();
    static TextStyle defaultStyle(Slot slot);

    std::array<TextStyle, SlotCount> styles;

    TextTheme();
    static TextTheme fromHost(const boost::json::object &textStyles);
    const TextStyle &operator[](Slot slot) const { return styles[slot]; }

    bool operator==(const TextTheme &) const = default;
};

} // namespace kinu
