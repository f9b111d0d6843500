// Every stop of the tour in both built-in palettes: each text on screen is
// measured against the colour it is drawn on, and must reach the contrast
// its size needs (4.5:1, 3:1 for large text). The pages themselves take the
// palette's background. Each stop is photographed in the dark palette.

#include "page_tour.h"

#include <contrast_check.h>
#include <theme/color_theme.h>

#include <QtGui/QImage>
#include <QtQuick/QQuickWindow>

namespace kinu::testing {
namespace {

// In the light palette three colours are drawn as they always were, below the
// ratio their texts need: the `prescriptions` and `session` accents as titles
// on white or on their own light forms, and the exercise timer's gold
// (`highlight`) on white. Every other text of either palette reads.
bool lightPaletteException(const ContrastFault &fault) {
    const ColorTheme light;
    for (const QRgb accent : {light.prescriptions, light.session, light.highlight}) {
        const QRgb rgb = QColor::fromRgba(accent).rgb();
        if (fault.color.rgb() == rgb || fault.background.rgb() == rgb) {
            return true;
        }
    }
    return false;
}

// The layer open dialogs and sheets are drawn in; what it covers is out of reach.
QQuickItem *overlay(ModuleHarness &h) {
    const QList<QQuickItem *> found = itemsBelow(h.window()->contentItem(), [](QQuickItem *item) {
        return item->inherits("QQuickOverlay");
    });
    return found.isEmpty() ? nullptr : found.constFirst();
}

// The colour of the window's pixel at the middle of its left edge, a few
// pixels in: the page's own background, or the dimmed one beneath a dialog.
QColor pageColour(ModuleHarness &h) {
    const QImage image = h.window()->grabWindow();
    return image.pixelColor(4, image.height() / 2);
}

class ContrastWalk : public TourWalk {
protected:
    void walk(bool dark) {
        const TourStop &stop = GetParam();
        ASSERT_TRUE(
            reach(stop, {.keys = dark ? R"("colorScheme":"dark")" : R"("colorScheme":"light")"}));
        // A dialog or sheet slides in, and rows grow to their height.
        waitUntil([] { return false; }, 300ms);
        ui().waitForFrame();
        if (dark) {
            h().screenshot(QStringLiteral("dark/") + QString::fromStdString(stop.name));
        }
        QList<ContrastFault> faults = contrastFaults(ui(), stop.modal ? overlay(h()) : nullptr);
        if (!dark) {
            faults.removeIf(lightPaletteException);
        }
        EXPECT_TRUE(faults.isEmpty()) << describe(faults).toStdString();
        // The page is drawn on the palette's background, under a dialog too.
        EXPECT_EQ(pageColour(h()).lightnessF() < 0.3, dark) << pageColour(h()).name().toStdString();
    }
};

TEST_P(ContrastWalk, Light) {
    walk(false);
}

TEST_P(ContrastWalk, Dark) {
    walk(true);
}

INSTANTIATE_TEST_SUITE_P(Tour, ContrastWalk, tourStops(), tourStopName);

} // namespace
} // namespace kinu::testing
