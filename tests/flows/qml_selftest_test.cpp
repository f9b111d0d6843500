// Loads every QML file of the module once and fails on any QML warning or
// error, so a broken binding or a missing type is caught before a flow meets it.

#include "module_harness.h"

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

using namespace kinu;
using namespace kinu::testing;

namespace {

QStringList g_messages;

// The pages load here without a backend, so their requests fail: the log of
// failed requests ("kinu.http") is expected and is not a QML problem.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        QLatin1String(context.category ? context.category : "") != QLatin1String("kinu.http")) {
        g_messages.push_back(message);
    }
}

TEST(QmlSelfTest, EveryFileLoadsWithoutWarnings) {
    ModuleHarness h; // a module attached to an engine, as the pages expect
    QQmlEngine &engine = *qmlEngine(h.window());

    QStringList files;
    QDirIterator it(QStringLiteral(":/qt/qml/Kinu/Components"), {QStringLiteral("*.qml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.push_back(it.next());
    }
    files.sort();
    ASSERT_FALSE(files.isEmpty());

    const QtMessageHandler previous = qInstallMessageHandler(collect);
    for (const QString &file : files) {
        g_messages.clear();
        const QUrl url(QStringLiteral("qrc") + file);
        QQmlComponent component(&engine, url);
        // Created inside the module's window, as pages and popups are.
        std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
        if (object) {
            if (auto *item = qobject_cast<QQuickItem *>(object.get())) {
                item->setParentItem(h.window()->contentItem());
            } else if (!object->isWindowType()) {
                object->setParent(h.window()->contentItem());
            }
            component.completeCreate();
        }
        nextTurn();
        QStringList problems = g_messages;
        for (const QQmlError &e : component.errors()) {
            problems.push_back(e.toString());
        }
        EXPECT_TRUE(object != nullptr) << file.toStdString();
        EXPECT_TRUE(problems.isEmpty()) << file.toStdString() << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
        object.reset();
        nextTurn();
    }
    qInstallMessageHandler(previous);
}

} // namespace
