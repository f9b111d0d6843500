// The reference of the start-up benchmarks: a bare Qt Quick window of the
// module's size with one line of text, started the same way as the module.

#include <first_frame_probe.h>

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 390
            height: 844
            visible: true
            color: "white"
            Text { anchors.centerIn: parent; text: "directory" }
        })");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    kinu::FirstFrameProbe::installIfRequested(
        qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
