// A minimal Qt Quick host of the module: its own window with a button that
// opens the module inside it and a line showing the usage JSON it got back.
//   cpp_host [--config FILE]   FILE: the configuration JSON for "getResult"

#include "host_controller.h"

#include <kinu/embedded_module.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>

#include <cstdio>

static int run(int argc, char *argv[]) {
    kinu::EmbeddedModule::prepareProcess();
    QGuiApplication app(argc, argv);
    // The host's own name stays: the module names the application only when it has none.
    QCoreApplication::setApplicationName(QStringLiteral("Sample host"));
    kinu::EmbeddedModule::prepareApplication();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("The configuration JSON file."),
                                          QStringLiteral("FILE"));
    parser.addOption(configOption);
    parser.process(app);

    QString configuration = QStringLiteral(R"({"startingPage":"movement-health-dashboard"})");
    if (parser.isSet(configOption)) {
        QFile file(parser.value(configOption));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        configuration = QString::fromUtf8(file.readAll());
    }

    // The module outlives the engine: the engine's windows, and with them an
    // open module view, go first.
    kinu::EmbeddedModule module;
    QQmlApplicationEngine engine;
    module.attach(&engine); // before the engine loads anything

    HostController host(&module, configuration);
    engine.setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(&host)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/CppHost/HostWindow.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return QGuiApplication::exec();
}

// The module, the engine and the application are gone before the process ends.
int main(int argc, char *argv[]) {
    kinu::EmbeddedModule::endProcess(run(argc, argv));
}
