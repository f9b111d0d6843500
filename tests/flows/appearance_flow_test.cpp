// The module's appearance as the host and the platform choose it: the
// "system" scheme following the platform's palette, and the text scale from
// the host or the platform's font. The contrast and text-size walks over
// every page are contrast_walk_test and text_scale_walk_test.

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <theme/theme_providers.h>

#include <gtest/gtest.h>

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPalette>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

class Appearance : public DemoBackendFlow {
protected:
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // Opens the directory with the appearance keys `keys` ("colorScheme":..);
    // false when it did not load.
    bool openDirectory(const std::string &keys) {
        if (!h().configure(hostMessage("directory", "demo-user", keys)) ||
            !h().waitForRoute(QStringLiteral("directory")) ||
            !ui().waitForItem(QStringLiteral("Assessments"), 15s)) {
            return false;
        }
        settle(h());
        return true;
    }
};

// The colour of the window's pixel at the middle of its left edge, a few
// pixels in: the page's own background.
QColor pageColour(ModuleHarness &h) {
    const QImage image = h.window()->grabWindow();
    return image.pixelColor(4, image.height() / 2);
}

// The item named `objectName` in the window, on screen or scrolled off it.
QQuickItem *named(ModuleHarness &h, const QString &objectName) {
    const QList<QQuickItem *> found = itemsBelow(h.window()->contentItem(), [&](QQuickItem *item) {
        return item->objectName() == objectName;
    });
    return found.isEmpty() ? nullptr : found.constFirst();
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
    ASSERT_TRUE(openDirectory(R"("colorScheme":"system")"));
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

    ASSERT_TRUE(openDirectory(R"("colorScheme":"light","textScale":2.0)"));
    EXPECT_GT(pageColour(h()).lightnessF(), 0.7);
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size * 2);

    QGuiApplication::setPalette(palette);
    QGuiApplication::setFont(font);
    settle(h());
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size * 2);
    ASSERT_TRUE(openDirectory(""));
    EXPECT_EQ(pixelSizeOf(ui(), QStringLiteral("Assessments")), size);
}

// A list shown at the top stays at its top when the text scale changes and
// its header (the title and the count above the entries) grows or shrinks.
TEST_F(Appearance, AListAtItsTopKeepsItsTitleInViewAsTheTextScaleChanges) {
    const QFont font = QGuiApplication::font();
    ASSERT_TRUE(h().configure(hostMessage("assessments", "demo-user")));
    ASSERT_TRUE(h().waitForRoute(QStringLiteral("assessments")));
    ASSERT_TRUE(ui().waitForItem(QStringLiteral("assessmentCounter"), 15s));
    settle(h());
    for (const double scale : {2.0, 1.0}) {
        SCOPED_TRACE(scale);
        QFont scaled = font;
        scaled.setPointSizeF(font.pointSizeF() * scale);
        QGuiApplication::setFont(scaled);
        settle(h());
        QQuickItem *list = named(h(), QStringLiteral("assessmentsList"));
        QQuickItem *title = named(h(), QStringLiteral("assessmentsTitle"));
        ASSERT_TRUE(list != nullptr && title != nullptr);
        const double listTop = list->mapToScene(QPointF(0, 0)).y();
        EXPECT_GE(title->mapToScene(QPointF(0, 0)).y(), listTop - 0.5);
    }
    QGuiApplication::setFont(font);
}

} // namespace
