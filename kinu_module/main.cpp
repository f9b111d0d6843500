// Start of the desktop module: the steps a phone host's embedding runs, in
// the same order, with a desktop window standing in for the host's view. Its
// entry (desktop_entry.cpp) calls runDesktopModule, which libKinuModule holds.

#include "desktop_main.h"
#include "desktop_platform.h"
#include "graphics_warm_up.h"
#include "module_options.h"
#include "startup_trace.h"
#include "startup_trace_probe.h"
#include "window_loop.h"

#include <module/accessibility_bridge.h>
#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <services/exit_sdk.h>
#include <services/in_process_host_channel.h>
#include <services/stdio_host_channel.h>

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickWindow>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// A configuration file the bridge refuses is reported, and the module runs on
// with the keys it had.
static QCoro::Task<> reportRefusal(QCoro::Task<QString> applied) {
    const QString refusal = co_await applied;
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "kinu_module: configuration refused: %s\n", qPrintable(refusal));
    }
}

// A host may start the module with a standard stream closed; the toolkit would
// then reuse that descriptor and the stdio channel would read or write it.
static void ensureStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (null >= 0 && null != fd) {
                dup2(null, fd);
                close(null);
            }
        }
    }
}

// A host that stops reading must not kill the module: its writes to the stdio
// channel then fail with EPIPE instead of raising SIGPIPE.
static void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

static int run(int argc, char *argv[]) {
    kinu::startupTrace::mark("main entered (libraries loaded)");
    ensureStandardStreams();
    ignoreBrokenPipes();
    kinu::prepareProcess();
    QGuiApplication app(argc, argv);
    kinu::startupTrace::mark("application made");

    QString error;
    const auto options = kinu::ModuleOptions::parse(app.arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // Until the worker moves on to the graphics driver, the main thread does what starts a
    // thread (see GraphicsWarmUp); then, while the driver loads, what needs none.
    kinu::GraphicsWarmUp graphics;
    // The accessibility bridge talks to the session bus from a thread of its own, which the
    // first page's controls would otherwise start. It comes up here if the bus, asked since
    // prepareProcess, has answered (or there is none); otherwise before the driver loads.
    const bool bridgeUp = kinu::accessibilityBridge::startIfBusAnswered();
    if (bridgeUp) {
        kinu::startupTrace::mark("accessibility bridge up");
    }
    kinu::nameApplication();

    std::unique_ptr<kinu::HostChannel> channel;
    kinu::StdioHostChannel *stdioHost = nullptr;
    if (options->stdioChannel) {
        auto stdio = std::make_unique<kinu::StdioHostChannel>(QStringLiteral(KINU_CHANNEL_NAME));
        stdioHost = stdio.get();
        channel = std::move(stdio);
    } else {
        channel = std::make_unique<kinu::InProcessHostChannel>(QStringLiteral(KINU_CHANNEL_NAME));
    }
    kinu::DesktopPlatform platform(stdioHost);

    // One container for the whole run; creating the module installs the
    // channel handler before anything is drawn.
    kinu::KinuModule module(channel.get(), &platform);
    kinu::startupTrace::mark("module made (channel handler installed)");
    if (stdioHost != nullptr) {
        // The end of stdin means the host is gone: the module leaves as its close control
        // does (the counters, the dismiss, the window closed, the process ended).
        QObject::connect(stdioHost, &kinu::StdioHostChannel::inputFinished, &module,
                         [&module, &platform] {
                             if (!platform.dismissed()) {
                                 kinu::exitSDK(module.container());
                             }
                         });
    }

    if (!options->configFile.isEmpty()) {
        QFile file(options->configFile);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kinu_module: cannot read %s\n", qPrintable(options->configFile));
            return 2;
        }
        reportRefusal(module.receiveConfiguration(QString::fromUtf8(file.readAll())));
        kinu::startupTrace::mark("configuration applied");
    }

    // The engine's loader thread and the pool threads decoding the first page's pictures.
    QQmlApplicationEngine engine;
    kinu::StartupTraceProbe::installIfTracing(&engine);
    module.attach(&engine);
    module.preloadFirstPagePictures(&engine);
    kinu::startupTrace::mark("QML engine made, module attached, pictures decoding");
    if (!bridgeUp) {
        kinu::accessibilityBridge::start();
        kinu::startupTrace::mark("accessibility bridge up (after waiting for the bus)");
    }
    graphics.allowDriver();

    kinu::registerApplicationFonts();
    kinu::startupTrace::mark("fonts registered");
    module.compileFirstPage(&engine);
    kinu::startupTrace::mark("navigation stack and first page compiled");
    // The view (the navigation stack on its first page) is built before the window too: making
    // the window waits for the driver.
    QQmlComponent viewComponent(&engine, kinu::kModuleViewUrl);
    const std::unique_ptr<QObject> view(viewComponent.create());
    if (!view) {
        std::fprintf(stderr, "kinu_module: %s\n", qPrintable(viewComponent.errorString()));
        return 1;
    }
    QQmlEngine::setObjectOwnership(view.get(), QQmlEngine::CppOwnership);
    kinu::startupTrace::mark("view built");
    graphics.finish();
    kinu::startupTrace::mark("graphics driver ready");
    // The window asked for on the command line, never larger than the screen it opens on.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize windowSize = kinu::windowSizeWithin(
        options->windowSize, screen != nullptr ? screen->availableSize() : QSize());
    engine.setInitialProperties({{QStringLiteral("view"), QVariant::fromValue(view.get())},
                                 {QStringLiteral("width"), windowSize.width()},
                                 {QStringLiteral("height"), windowSize.height()}});
    engine.load(kinu::kMyAppUrl);
    kinu::startupTrace::mark("shell and first page loaded");
    return kinu::runWindow(engine,
                           [&platform](QQuickWindow *window) { platform.setWindow(window); });
}

// Everything of the run is gone before the process ends (see endProcess).
void kinu::runDesktopModule(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
