// The component gallery: one module instance (in-process host channel, a
// platform that dismisses nothing) attached to an engine that shows every
// shared component. KINU_SCREENSHOT=FILE saves a picture and quits.

#include "gallery_platform.h"

#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <services/in_process_host_channel.h>
#include <window_loop.h>

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>

static int run(int argc, char *argv[]) {
    kinu::prepareProcess();
    QGuiApplication app(argc, argv);
    kinu::prepareApplication();

    kinu::InProcessHostChannel channel(QStringLiteral(KINU_CHANNEL_NAME));
    kinu::gallery::GalleryPlatform platform;
    kinu::KinuModule module(&channel, &platform);

    QQmlApplicationEngine engine;
    module.attach(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kinu/Gallery/Gallery.qml")));
    return kinu::runWindow(engine);
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
