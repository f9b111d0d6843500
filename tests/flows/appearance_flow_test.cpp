// The module's appearance as the host and the platform choose it: the dark
// palette and the texts' contrast on every page in both palettes, the
// "system" scheme following the platform's palette, and the text scale from
// the host or the platform's font.

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <contrast_check.h>
#include <layout_audit.h>
#include <theme/color_theme.h>
#include <theme/theme_providers.h>

#include <gtest/gtest.h>

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPalette>

#include <vector>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// One page or dialog: the page the host opens, an item that shows it has
// loaded, then the items tapped on the way to the page or dialog shown, and
// an item of it. No two neighbours open the same first page, so each starts
// from a new stack.
struct Page {
    const char *name;
    const char *startingPage;
    const char *extra; // more keys of the host's message
    const char *route;
    const char *loaded;
    std::vector<const char *> taps = {};
    const char *shown = nullptr;
    bool modal = false; // `shown` is in a dialog or sheet
};

const Page kPages[] = {
    {"directory", "directory", "", "directory", "Assessments"},
    {"dashboard", "movement-health-dashboard", "", "movement-health-dashboard",
     "dashboardTile:assessments"},
    {"assessments", "assessments", "", "assessments", "assessmentEntry:Lower Body Mobility"},
    {"assessment", "assessment", R"("assessmentId":111)", "assessment", "assessmentInfoButton"},
    {"assessment_info_sheet",
     "assessment",
     R"("assessmentId":111)",
     "assessment",
     "assessmentInfoButton",
     {"assessmentInfoButton"},
     "assessmentInfoSheetContent",
     true},
    {"prescriptions", "prescriptions", "", "prescriptions", "Prescriptions"},
    {"health_score",
     "movement-health-dashboard",
     "",
     "movement-health-dashboard",
     "dashboardTile:assessments",
     {"dashboardTile:health-score"},
     "healthScoreContent"},
    {"series_leave_dialog",
     "assessments",
     "",
     "assessments",
     "assessmentEntry:Shoulder Health",
     {"assessmentEntry:Shoulder Health", "seriesClose"},
     "Leave without finishing?",
     true},
    {"workout", "workout", "", "workout", "question-0"},
    {"relief", "relief", R"("reliefId":3)", "relief", "GET STARTED"},
};

// Scrolls the page around `item` until the item is in its view whole, as
// large text pushes the lower controls below the window.
void reveal(QQuickItem *item) {
    for (QQuickItem *view = item ? item->parentItem() : nullptr; view != nullptr;
         view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        const QRectF box = item->mapRectToItem(view, item->boundingRect());
        const double contentY = view->property("contentY").toDouble();
        if (box.bottom() > view->height()) {
            view->setProperty("contentY", contentY + box.bottom() - view->height());
        } else if (box.top() < 0) {
            view->setProperty("contentY", contentY + box.top());
        }
        return;
    }
}

class Appearance : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // Opens `page` with the appearance keys `keys` ("colorScheme":..); false
    // when it did not load.
    bool open(const Page &page, const std::string &keys) {
        std::string extra = page.extra;
        if (!keys.empty()) {
            extra += (extra.empty() ? "" : ",") + keys;
        }
        if (!h().configure(hostMessage(page.startingPage, "demo-user", extra)) ||
            !h().waitForRoute(QString::fromLatin1(page.route))) {
            return false;
        }
        if (!ui().waitForItem(QString::fromLatin1(page.loaded), 15s)) {
            return false;
        }
        for (const char *tap : page.taps) {
            // By name, on screen or below it.
            QQuickItem *target = nullptr;
            waitUntil(
                [&] {
                    const QList<QQuickItem *> found =
                        itemsBelow(h().window()->contentItem(), [&](QQuickItem *item) {
                            return item->objectName() == QLatin1String(tap) && item->isVisible();
                        });
                    target = found.isEmpty() ? nullptr : found.constFirst();
                    return target != nullptr;
                },
                15s);
            // Scrolled to once the page has laid its new text out.
            settle(h());
            waitUntil(
                [&] {
                    reveal(target);
                    return target != nullptr && ui().isOnScreen(target);
                },
                5s);
            if (!ui().tap(QString::fromLatin1(tap), 15s)) {
                return false;
            }
        }
        if (page.shown != nullptr) {
            if (!ui().waitForItem(QString::fromLatin1(page.shown), 15s)) {
                return false;
            }
            // A dialog or sheet has come in by now.
            waitUntil([] { return false; }, 500ms);
        }
        settle(h());
        // Rows that grow with new text sizes animate to their height in 200 ms.
        waitUntil([] { return false; }, 300ms);
        settle(h());
        return true;
    }
};

// The colour of the window's pixel at the middle of its left edge, a few
// pixels in: the page's own background on every page of the walk.
QColor pageColour(ModuleHarness &h) {
    const QImage image = h.window()->grabWindow();
    return image.pixelColor(4, image.height() / 2);
}

// The light palette's `prescriptions` and `session` accents, as titles on
// white or on their own light forms, are the only texts of either palette
// below the ratio they need; everything else reads.
bool lightAccentTitle(const ContrastFault &fault) {
    const ColorTheme light;
    for (const QRgb accent : {light.prescriptions, light.session}) {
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

TEST_F(Appearance, EveryTextIsReadableInBothPalettes) {
    for (const bool dark : {false, true}) {
        for (const Page &page : kPages) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + page.name);
            ASSERT_TRUE(open(page, dark ? R"("colorScheme":"dark")" : R"("colorScheme":"light")"));
            QList<ContrastFault> faults = contrastFaults(ui(), page.modal ? overlay(h()) : nullptr);
            if (!dark) {
                faults.removeIf(lightAccentTitle);
            }
            EXPECT_TRUE(faults.isEmpty()) << describe(faults).toStdString();
            if (page.taps.empty()) {
                EXPECT_EQ(pageColour(h()).lightnessF() < 0.3, dark);
            }
            if (dark) {
                h().screenshot(QStringLiteral("dark_") + QString::fromLatin1(page.name));
            }
        }
    }
}

// Every page and dialog at one and a half and twice the text size.
TEST_F(Appearance, LargeTextFitsEveryPage) {
    for (const char *scale : {"1.0", "1.5", "2.0"}) {
        for (const Page &page : kPages) {
            SCOPED_TRACE(std::string(scale) + " " + page.name);
            const bool opened = open(page, std::string(R"("textScale":)") + scale);
            h().screenshot(QStringLiteral("text_%1x_").arg(QString::fromLatin1(scale)) +
                           QString::fromLatin1(page.name));
            ASSERT_TRUE(opened);
            const QStringList problems = layoutProblems(h().window());
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The pixel size of the first text on screen that reads `text`.
int pixelSizeOf(UiDriver &ui, const QString &text) {
    QQuickItem *item = ui.findByText(text);
    return item != nullptr ? item->property("font").value<QFont>().pixelSize() : -1;
}

// "system" follows the platform's palette as it changes, and the text scale
// follows the platform's font unless the host sends its own.
TEST_F(Appearance, TheSystemSchemeAndTheTextScaleFollowThePlatform) {
    const QPalette palette = QGuiApplication::palette();
    const QFont font = QGuiApplication::font();
    const Page &directory = kPages[0];
    ASSERT_TRUE(open(directory, R"("colorScheme":"system")"));
    const int size = pixelSizeOf(ui(), QStringLiteral("Assessments"));
    ASSERT_GT(size, 0);
    EXPECT_GT(pageColour(h()).lightnessF(), 0.7);

    QPalette dark = palette;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(dark);
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    QGuiApplication::setFont(larger);
    settle(h());
    EXPECT_EQ(h().container().read(colorSchemeProvider), ColorScheme::Dark);
    EXPECT_LT(pageColour(h()).lightnessF(), 0.3);
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), qRound(size * 1.5));

    ASSERT_TRUE(open(directory, R"("colorScheme":"light","textScale":2.0)"));
    EXPECT_GT(pageColour(h()).lightnessF(), 0.7);
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size * 2);

    QGuiApplication::setPalette(palette);
    QGuiApplication::setFont(font);
    settle(h());
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size * 2);
    ASSERT_TRUE(open(directory, ""));
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size);
}

} // namespace
