// The warm-up loads the QML plugins the first page's compile needs, so that
// compiling it while the graphics driver loads loads no library.

#include "graphics_warm_up.h"

#include <common_widgets/kinu_images.h>

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QSet>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

using namespace kinu;

namespace {

// The files under the toolkit's QML import folder mapped into this process.
QSet<QString> mappedQmlPlugins() {
    // As the loader maps them: by their real path.
    const QString imports =
        QFileInfo(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)).canonicalFilePath();
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> files;
    // Read whole: the kernel gives the file no size, so it is at its end before it is read.
    const QStringList lines = QString::fromUtf8(maps.readAll()).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(imports);
        if (at >= 0) {
            files.insert(line.mid(at));
        }
    }
    return files;
}

TEST(GraphicsWarmUp, AfterThePluginsTheFirstPageCompilesWithoutLoadingALibrary) {
    EXPECT_EQ(preloadQmlPlugins(firstPageQmlModules()), firstPageQmlModules().size());
    const QSet<QString> before = mappedQmlPlugins();
    EXPECT_FALSE(before.isEmpty());

    QQmlEngine engine;
    installCommonWidgets(&engine);
    for (const char *file :
         {"module/ShellStack.qml", "features/directory/view/DirectoryPage.qml"}) {
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Kinu/Components/") + QLatin1String(file)));
        ASSERT_TRUE(component.isReady()) << qPrintable(component.errorString());
    }
    const QSet<QString> loaded = mappedQmlPlugins() - before;
    EXPECT_TRUE(loaded.isEmpty()) << "also loaded: "
                                  << qPrintable(QStringList(loaded.values()).join(u' '));
}

TEST(GraphicsWarmUp, ModulesWithoutAPluginOrNotInstalledAreSkipped) {
    EXPECT_EQ(preloadQmlPlugins({QStringLiteral("No.Such.Module"), QStringLiteral("QtQuick")}), 1);
}

} // namespace
