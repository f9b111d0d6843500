// The component gallery: one module instance (in-process host channel, a
// platform that dismisses nothing) attached to an engine that shows every
// shared component. KINU_SCREENSHOT=FILE saves a picture and quits.

#include "gallery_platform.h"

#include <first_frame_probe.h>
#include <module/kinu_module.h>
#include <module/loaded_libraries.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <services/in_process_host_channel.h>

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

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
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    kinu::FirstFrameProbe::installIfRequested(window);
    const int status = QGuiApplication::exec();
    kinu::keepLoadedLibraries();
    return status;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
