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
    for (const QStringList &bad :
         {QStringList{"kinu_module", "--channel", "tcp"}, QStringList{"kinu_module", "--config"},
          QStringList{"kinu_module", "--verbose"}}) {
        EXPECT_FALSE(ModuleOptions::parse(bad, &error)) << bad.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
