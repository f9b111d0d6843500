/*
 * Runs one worker thread through two stages, loading the QML plugin libraries and then the OpenGL
 * driver, with an atomic flag as the gate between them. The constructor starts the worker and
 * allowDriver opens the gate. Since finish opens it too before joining, destruction cannot hang on
 * a worker that was never let through. With another graphics API there is no worker to wait for.
 */
#include "graphics_warm_up.h"

#include "startup_trace.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLibraryInfo>
#include <QtCore/QPluginLoader>
#include <QtGui/QOpenGLContext>
#include <QtQuick/QQuickWindow>

#include <vector>

namespace kinu {

QStringList firstPageQmlModules() {
    return {QStringLiteral("QtQml.WorkerScript"), QStringLiteral("QtQuick.Window"),
            QStringLiteral("QtQuick.Templates"), QStringLiteral("QtQuick.Controls.impl"),
            QStringLiteral("QtQuick.Controls.Basic")};
}

int preloadQmlPlugins(const QStringList &uris) {
    // The loaders stay, as the QML loader's own do: while one is alive, a loader for the same
    // file shares its library instead of loading it again.
    static auto *const kept = new std::vector<QPluginLoader *>;
    const QDir imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    int loaded = 0;
    for (const QString &uri : uris) {
        // The URI maps to a folder: QtQuick.Controls.Basic becomes QtQuick/Controls/Basic under
        // the import path.
        const QString folder =
            imports.filePath(QString(uri).replace(QLatin1Char('.'), QLatin1Char('/')));
        QFile qmldir(folder + QStringLiteral("/qmldir"));
        if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        while (!qmldir.atEnd()) {
            // "plugin <name>" or "optional plugin <name>", the library beside the qmldir.
            QList<QByteArray> words = qmldir.readLine().simplified().split(' ');
            // "optional plugin foo" is cut to "plugin foo", which leads to libfoo.so below; lines
            // of another shape, including a plugin line with a path as its third word, are passed
            // over.
            if (words.size() == 3 && words.first() == "optional") {
                words.removeFirst();
            }
            if (words.size() != 2 || words.first() != "plugin") {
                continue;
            }
            auto *plugin =
                new QPluginLoader(folder + QStringLiteral("/lib") + QString::fromUtf8(words.at(1)) +
                                  QStringLiteral(".so"));
            kept->push_back(plugin);
            if (plugin->load()) {
                ++loaded;
            }
        }
    }
    return loaded;
}

GraphicsWarmUp::GraphicsWarmUp() {
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL) {
        return;
    }
    m_worker = std::jthread([this] {
        preloadQmlPlugins(firstPageQmlModules());
        startupTrace::mark("  controls' QML plugins loaded (worker thread)");
        // Returns at once if the flag is already true, so allowDriver may come before the worker
        // gets here.
        m_driverAllowed.wait(false);
        QOpenGLContext::supportsThreadedOpenGL();
        startupTrace::mark("  graphics driver loaded (worker thread)");
    });
}

GraphicsWarmUp::~GraphicsWarmUp() {
    finish();
}

void GraphicsWarmUp::allowDriver() {
    // Stored before notifying: a worker woken while the flag was still false would go back to
    // waiting.
    m_driverAllowed.store(true);
    m_driverAllowed.notify_one();
}

void GraphicsWarmUp::finish() {
    allowDriver();
    // False when no worker was started or it has been joined already, which lets the destructor
    // call this again after an explicit finish.
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

} // namespace kinu
