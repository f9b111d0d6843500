// The shell as a host drives it: start pages, a kept or discarded navigation
// stack, refused configurations, the theme reaching the pages, and leaving.

#include "module_harness.h"

#include <navigation/navigator.h>
#include <navigation/routes.h>
#include <persistence/module_keys_manager.h>
#include <theme/theme_providers.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>

using namespace kinu;
using namespace kinu::testing;

namespace {

// No configure() call is made, so what is checked is the module's state before a host has said
// anything.
TEST(ShellFlow, StartsOnTheDirectoryWithTheDefaults) {
    ModuleHarness h;
    ASSERT_NE(h.window(), nullptr);
    EXPECT_EQ(h.window()->title(), "KINU SDK Module");
    EXPECT_EQ(h.window()->width(), 390);
    EXPECT_EQ(h.window()->height(), 844);
    EXPECT_TRUE(h.waitForRoute("directory"));
    EXPECT_EQ(h.depth(), 1);
}

TEST(ShellFlow, StartPageThatNeedsAnIdShowsTheEmptyKeysPage) {
    const char *messages[] = {R"({"startingPage":"relief"})", R"({"startingPage":"assessment"})"};
    // Each message gets its own harness, so the second start page is not reached from the stack
    // the first one left.
    for (const char *message : messages) {
        ModuleHarness h;
        ASSERT_TRUE(h.configure(message));
        ASSERT_TRUE(h.waitForRoute("empty-keys")) << message;
        EXPECT_TRUE(h.ui().waitForItem("apiKey & userId params are required")) << message;
        EXPECT_EQ(h.depth(), 1);
        // In the module's default text style (body medium), not the platform font.
        QQuickItem *text = h.ui().findByObjectName("emptyKeysText");
        ASSERT_NE(text, nullptr);
        const QFont font = text->property("font").value<QFont>();
        EXPECT_TRUE(font.families().contains("Volte")) << font.toString().toStdString();
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_EQ(text->property("color").value<QColor>(), QColor(0x4F, 0x4F, 0x4F));
    }
    // The harnesses of the loop are gone by now, so the screenshot needs one of its own.
    ModuleHarness h;
    ASSERT_TRUE(h.configure(R"({"startingPage":"relief"})"));
    ASSERT_TRUE(h.ui().waitForItem("apiKey & userId params are required"));
    h.screenshot("shell_empty_keys");
}

TEST(ShellFlow, SameStartingPageKeepsTheStackAnotherOneDiscardsIt) {
    ModuleHarness h;
    ASSERT_TRUE(h.configure(R"({"startingPage":"minis","apiKey":"k","userId":"u"})"));
    ASSERT_TRUE(h.waitForRoute("minis"));
    // Puts a second page on the stack, so that keeping the stack and starting it afresh can be
    // told apart by depth.
    h.module().navigator()->push(Routes::emptyKeysRoute());
    ASSERT_TRUE(h.waitForRoute("empty-keys"));
    ASSERT_EQ(h.depth(), 2);

    // Same starting page (and one that omits it): the user stays where they are.
    ASSERT_TRUE(h.configure(R"({"startingPage":"minis","reliefId":5,"apiKey":"k2"})"));
    ASSERT_TRUE(h.configure(R"({"apiKey":"k3"})"));
    EXPECT_EQ(h.depth(), 2);
    EXPECT_EQ(h.currentRouteName(), "empty-keys");

    // Another starting page: a fresh stack whose first page sees the new id.
    ASSERT_TRUE(h.configure(R"({"startingPage":"assessment"})"));
    // The old top page and the new first page are both "empty-keys", since no assessment id was
    // given. The name alone would match before anything had changed, so the depth must fall from 2
    // to 1 as well.
    ASSERT_TRUE(waitUntil([&] { return h.depth() == 1 && h.currentRouteName() == "empty-keys"; }));
    ASSERT_TRUE(h.configure(R"({"startingPage":"relief","reliefId":8})"));
    ASSERT_TRUE(h.waitForRoute("relief"));
    EXPECT_EQ(h.depth(), 1);
    // An earlier message, sent while the stack was kept, carried reliefId 5. The new page must
    // show the 8 that came with its own configuration.
    EXPECT_EQ(h.currentPage()->property("reliefId").toLongLong(), 8);
}

TEST(ShellFlow, RefusedConfigurationLeavesKeysThemeAndPageAsTheyWere) {
    ModuleHarness h;
    ASSERT_TRUE(h.configure(
        R"({"startingPage":"minis","primaryColor":"#112233","theme":{"colors":{"kinu_navy":"#010203"}}})"));
    ASSERT_TRUE(h.waitForRoute("minis"));
    // The pointer is kept, and not just the route name, to show afterwards that the very same page
    // object is still on top and was not rebuilt.
    QObject *page = h.currentPage();
    const ModuleKeys keys = h.container().read(moduleKeysManagerProvider);
    const ColorTheme colors = h.container().read(colorThemeNotifierProvider);

    // Only reliefId is refused, being a string where a number is expected. The starting page and
    // the colour are valid by themselves, yet neither may take effect: a configuration is applied
    // whole or not at all.
    EXPECT_FALSE(h.configure(
        R"({"startingPage":"relief","theme":{"colors":{"kinu_navy":"#FFFFFF"}},"reliefId":"1"})"));
    EXPECT_EQ(h.container().read(moduleKeysManagerProvider), keys);
    EXPECT_EQ(h.container().read(colorThemeNotifierProvider), colors);
    EXPECT_EQ(h.currentPage(), page);
    EXPECT_EQ(h.depth(), 1);
}

TEST(ShellFlow, HostThemeReachesTheQmlTheme) {
    ModuleHarness h;
    // The theme objects are fetched once, before the host sends its theme, and read again
    // afterwards. A new theme must therefore change the properties of these living objects and not
    // put others in their place.
    QObject *theme = h.window()->property("theme").value<QObject *>();
    ASSERT_NE(theme, nullptr);
    QObject *colors = theme->property("colors").value<QObject *>();
    QObject *app = theme->property("app").value<QObject *>();
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->property("kinuNavy").value<QColor>(), QColor(0x17, 0x29, 0x57));

    // The primary colour is given without its leading "#" and must still be read as red.
    ASSERT_TRUE(h.configure(R"({"primaryColor":"FF0000","isAppBarTransparent":true,
        "theme":{"colors":{"kinu_navy":"#80102030"},"text_styles":{"body_large":{"font":"Volte","size":20,"weight":700}}}})"));
    // Eight digits are read with alpha first: #80102030 is alpha 0x80, red 0x10, green 0x20 and
    // blue 0x30. QColor takes alpha last, hence the different order here.
    EXPECT_TRUE(waitUntil([&] {
        return colors->property("kinuNavy").value<QColor>() == QColor(0x10, 0x20, 0x30, 0x80);
    }));
    EXPECT_EQ(app->property("primary").value<QColor>(), QColor(255, 0, 0));
    // With a transparent app bar, its foreground takes the primary colour.
    EXPECT_EQ(app->property("appBarForeground").value<QColor>(), QColor(255, 0, 0));
    QObject *text = theme->property("text").value<QObject *>();
    const QFont bodyLarge = text->property("bodyLarge").value<QFont>();
    EXPECT_EQ(bodyLarge.pixelSize(), 20);
    EXPECT_EQ(bodyLarge.weight(), QFont::Bold);
    EXPECT_TRUE(bodyLarge.families().contains("Volte"));

    // This style names only a size. The font and the weight of the previous message must not
    // linger: a new text style replaces the old one and is not merged into it.
    ASSERT_TRUE(h.configure(R"({"theme":{"text_styles":{"body_large":{"size":20}}}})"));
    const QFont plain = text->property("bodyLarge").value<QFont>();
    EXPECT_EQ(plain.pixelSize(), 20);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.families().contains("Volte"));
}

TEST(ShellFlow, BackOnTheFirstPageLeavesTheModuleWithTheCounters) {
    ModuleHarness h;
    ASSERT_TRUE(h.configure(R"({"startingPage":"minis"})"));
    h.module().navigator()->push(Routes::emptyKeysRoute());
    ASSERT_TRUE(waitUntil([&] { return h.depth() == 2; }));
    // With two pages on the stack, back only removes the top one. The host must hear nothing of
    // it, which the empty list of counters below confirms.
    h.module().navigator()->back();
    ASSERT_TRUE(waitUntil([&] { return h.depth() == 1; }));
    // (The page without a backend reports its error screen to the host: only
    // the counters count here.)
    const auto counters = [&] {
        // The filter works on a list of its own at each call, so the later checks see the calls
        // made since.
        QList<MethodCall> calls = h.host().hostCalls();
        calls.removeIf([](const MethodCall &call) { return call.method != "receiveResult"; });
        return calls;
    };
    EXPECT_TRUE(counters().isEmpty());
    // Now only the first page is left, so the same call leaves the module: the counters go to the
    // host and the platform is asked once to dismiss it.
    h.module().navigator()->back();
    ASSERT_TRUE(waitUntil([&] { return h.platform().dismissed == 1; }));
    ASSERT_EQ(counters().size(), 1);
    // The counters travel as JSON text inside a string and are compared as text, so the order of
    // the keys matters too. No activity was started, so each count is zero.
    EXPECT_EQ(
        std::string(counters()[0].arguments.as_string()),
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
    EXPECT_EQ(h.depth(), 1); // the stack is left as it is
}

} // namespace
