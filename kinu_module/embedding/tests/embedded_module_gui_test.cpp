// The embedding API as a C++ host uses it, through the shared library and its
// public header alone: the module inside the host's scene, configured, closed
// with its close button, dismissed and opened again, and gone with the host's
// window; refusals; its own window.

#include <kinu/embedded_module.h>

#include <event_loop.h>
#include <ui_driver.h>

#include <QtCore/QPointer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kinu::EmbeddedModule;
using kinu::testing::UiDriver;
using kinu::testing::waitUntil;

namespace {

const QString kZeroUsage = QStringLiteral(
    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

// A host's scene on the module's engine: a window with a bar and an area
// below it for the module.
struct HostScene {
    explicit HostScene(QQmlEngine *engine) {
        QQmlComponent component(engine);
        component.setData(R"(import QtQuick
Window {
    width: 390; height: 900; visible: true
    Item { objectName: "moduleArea"; y: 56; width: 390; height: 844 }
})",
                          QUrl(QStringLiteral("qrc:/host/HostScene.qml")));
        if (component.isError()) {
            ADD_FAILURE() << component.errorString().toStdString();
        }
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (window != nullptr) {
            area = window->findChild<QQuickItem *>(QStringLiteral("moduleArea"));
        }
    }

    std::unique_ptr<QQuickWindow> window;
    QQuickItem *area = nullptr;
};

// Sends "getResult" and waits for the module's answer: the empty text when
// applied, otherwise the refusal.
std::optional<QString> configure(EmbeddedModule &module, const QString &json) {
    std::optional<QString> answer;
    module.getResult(json, [&answer](const QString &refusal) { answer = refusal; });
    waitUntil([&] { return answer.has_value(); });
    return answer;
}

} // namespace

TEST(EmbeddedModule, ShowsInTheHostSceneAndHandsBackUsageThenDismissal) {
    EmbeddedModule module; // outlives the engine
    QQmlEngine engine;
    module.attach(&engine);
    HostScene host(&engine);
    ASSERT_NE(host.area, nullptr);
    UiDriver ui(host.window.get());

    QStringList events;
    QPointer<QQuickItem> view;
    QObject::connect(&module, &EmbeddedModule::usageReceived,
                     [&](const QString &usage) { events << QStringLiteral("usage ") + usage; });
    // The host deletes the view at once: the request must not come from
    // inside the close button's own press handling.
    QObject::connect(&module, &EmbeddedModule::dismissRequested, [&] {
        events << QStringLiteral("dismiss");
        delete view.data();
    });

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(
            configure(module, QStringLiteral(R"({"startingPage":"movement-health-dashboard"})")),
            QString());
        view = module.createView(host.area);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentItem(), host.area);
        EXPECT_TRUE(waitUntil([&] { return view->size() == host.area->size(); }));
        ASSERT_TRUE(ui.tap(QStringLiteral("dashboardClose"), std::chrono::seconds(10)));
        ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
        EXPECT_EQ(events,
                  (QStringList{QStringLiteral("usage ") + kZeroUsage, QStringLiteral("dismiss")}));
        EXPECT_EQ(view, nullptr);
        EXPECT_FALSE(
            ui.waitForItem(QStringLiteral("dashboardClose"), std::chrono::milliseconds(200)));
        events.clear();
    }

    // The host closes its window with the module open: the view goes with the
    // window, before the module.
    view = module.createView(host.area);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ui.waitForItem(QStringLiteral("dashboardClose")));
    host.window.reset();
    kinu::testing::nextTurn();
    EXPECT_EQ(view, nullptr);
    EXPECT_TRUE(events.isEmpty());
}

TEST(EmbeddedModule, RefusesAConfigurationItCannotApply) {
    EmbeddedModule module; // outlives the engine
    QQmlEngine engine;
    module.attach(&engine);
    struct Case {
        const char *json;
        const char *named; // what the refusal names
    } cases[] = {
        {R"({"assessmentId":"12"})", "assessmentId"},
        {R"({"startingPage":)", ""},
        {R"(["startingPage"])", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const std::optional<QString> refusal = configure(module, QString::fromUtf8(c.json));
        ASSERT_TRUE(refusal.has_value());
        EXPECT_FALSE(refusal->isEmpty());
        EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.named))) << refusal->toStdString();
    }
    EXPECT_EQ(configure(module, QStringLiteral("{}")), QString());
}

TEST(EmbeddedModule, OpensInAWindowOfItsOwnOnTheDefaultPage) {
    EmbeddedModule module; // outlives the engine
    QQmlEngine engine;
    module.attach(&engine);
    std::unique_ptr<QQuickWindow> window(module.createWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(390, 844));
    UiDriver ui(window.get());
    EXPECT_TRUE(ui.waitForItem(QStringLiteral("page:directory")));
    EXPECT_TRUE(EmbeddedModule::channelName().endsWith(QLatin1String("test_kinu_module/result")));
}
