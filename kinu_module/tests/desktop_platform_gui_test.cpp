// Dismissing on desktop: the stdio host is told, the window closes, the
// process is asked to end with status 0.

#include "desktop_platform.h"
#include "module_options.h"

#include <services/stdio_host_channel.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QWindow>

using namespace kinu;

namespace {

TEST(DesktopPlatform, DismissTellsTheHostClosesTheWindowAndQuits) {
    QBuffer in, out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    StdioHostChannel channel(QStringLiteral("test"), &in, &out);
    QWindow window;
    window.show();
    DesktopPlatform platform(&channel);
    platform.setWindow(&window);

    platform.dismiss();
    EXPECT_EQ(out.data(), QByteArray("{\"method\":\"dismiss\"}\n"));
    EXPECT_FALSE(window.isVisible());
    // The module is already on its way out: a second request (the end of the
    // host's input right after its "close") tells the host nothing more.
    platform.dismiss();
    EXPECT_TRUE(platform.dismissed());
    EXPECT_EQ(out.data(), QByteArray("{\"method\":\"dismiss\"}\n"));
    // exit(0) reaches the main loop once it runs; run it until it does.
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(ModuleOptions, Table) {
    QString error;
    const auto none = ModuleOptions::parse({"kinu_module"}, &error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->stdioChannel);
    const auto both =
        ModuleOptions::parse({"kinu_module", "--config", "c.json", "--channel", "stdio"}, &error);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->configFile, "c.json");
    EXPECT_TRUE(both->stdioChannel);
    EXPECT_EQ(none->windowSize, QSize(390, 844));
    const auto sized = ModuleOptions::parse({"kinu_module", "--size", "320x568"}, &error);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->windowSize, QSize(320, 568));
    for (const QStringList &bad :
         {QStringList{"kinu_module", "--channel", "tcp"}, QStringList{"kinu_module", "--config"},
          QStringList{"kinu_module", "--verbose"}, QStringList{"kinu_module", "--size"},
          QStringList{"kinu_module", "--size", "320"},
          QStringList{"kinu_module", "--size", "0x568"},
          QStringList{"kinu_module", "--size", "320x-5"},
          QStringList{"kinu_module", "--size", "99999x568"},
          QStringList{"kinu_module", "--size", "320x568x2"}}) {
        EXPECT_FALSE(ModuleOptions::parse(bad, &error)) << bad.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ModuleOptions, WindowSizeWithinTheScreen) {
    struct Case {
        QSize requested, available, expected;
    };
    for (const Case &c : {
             Case{{390, 844}, {1280, 1024}, {390, 844}},
             Case{{820, 1180}, {1280, 1024}, {820, 1024}},
             Case{{2000, 500}, {1280, 1024}, {1280, 500}},
             Case{{2000, 2000}, {1280, 1024}, {1280, 1024}},
             Case{{390, 844}, {}, {390, 844}},
         }) {
        EXPECT_EQ(windowSizeWithin(c.requested, c.available), c.expected)
            << c.requested.width() << "x" << c.requested.height();
    }
}

} // namespace
