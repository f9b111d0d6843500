// The embedding API as a C++ host uses it, through the shared library and its
// public header alone: the module inside the host's scene, configured, closed
// with its close button, dismissed and opened again, and gone with the host's
// window; closed by the host; refusals, warnings and misuse; its own window.

#include <kinu/embedded_module.h>
#include <kinu/version.h>

#include <event_loop.h>
#include <message_log.h>
#include <ui_driver.h>

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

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

// The module attached to the engine of a host scene, with the usage JSON the
// host hears as an event.
class HostedModule : public ::testing::Test {
protected:
    EmbeddedModule module; // outlives the engine
    QQmlEngine engine;
    std::unique_ptr<HostScene> host;
    std::unique_ptr<UiDriver> ui;
    QStringList events;

    void SetUp() override {
        module.attach(&engine);
        host = std::make_unique<HostScene>(&engine);
        ASSERT_NE(host->area, nullptr);
        ui = std::make_unique<UiDriver>(host->window.get());
        QObject::connect(&module, &EmbeddedModule::usageReceived, [this](const QString &usage) {
            events << QStringLiteral("usage ") + usage;
        });
    }
};

} // namespace

TEST_F(HostedModule, ShowsInTheHostSceneAndHandsBackUsageThenDismissal) {
    QPointer<QQuickItem> view;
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
        view = module.createView(host->area);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentItem(), host->area);
        EXPECT_TRUE(waitUntil([&] { return view->size() == host->area->size(); }));
        ASSERT_TRUE(ui->tap(QStringLiteral("dashboardClose"), std::chrono::seconds(10)));
        ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
        EXPECT_EQ(events,
                  (QStringList{QStringLiteral("usage ") + kZeroUsage, QStringLiteral("dismiss")}));
        EXPECT_EQ(view, nullptr);
        EXPECT_FALSE(
            ui->waitForItem(QStringLiteral("dashboardClose"), std::chrono::milliseconds(200)));
        events.clear();
    }

    // The host closes its window with the module open: the view goes with the
    // window, before the module, and the counters still reach the host, once,
    // without a dismissal.
    view = module.createView(host->area);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ui->waitForItem(QStringLiteral("dashboardClose")));
    host->window.reset();
    kinu::testing::nextTurn();
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(events, QStringList{QStringLiteral("usage ") + kZeroUsage});
}

// The host leaves the module itself, as the close control would, and hears
// the values of a configuration or a restyling that the module cannot use.
TEST_F(HostedModule, TheHostClosesTheModuleAndHearsWarnings) {
    QPointer<QQuickItem> view;
    QPointer<QQuickItem> reopened;
    // The host lets the view go later (deleteLater) and opens the module again
    // at once, before the old view is gone.
    QObject::connect(&module, &EmbeddedModule::dismissRequested, [&] {
        events << QStringLiteral("dismiss");
        view->deleteLater();
        module.getResult(QStringLiteral(R"({"startingPage":"movement-health-dashboard"})"));
        reopened = module.createView(host->area);
    });
    QObject::connect(
        &module, &EmbeddedModule::configurationWarning,
        [&](const QString &key, const QString &) { events << QStringLiteral("warning ") + key; });

    EXPECT_EQ(
        configure(module,
                  QStringLiteral(
                      R"({"startingPage":"movement-health-dashboard","primaryColor":"banana"})")),
        QString());
    std::optional<QString> restyled;
    module.updateTheme(QStringLiteral(R"({"theme":{"colors":{"kinu_navy":"#12"}}})"),
                       [&](const QString &refusal) { restyled = refusal; });
    ASSERT_TRUE(waitUntil([&] { return restyled.has_value(); }));
    EXPECT_EQ(restyled, QString());
    EXPECT_EQ(events, (QStringList{QStringLiteral("warning primaryColor"),
                                   QStringLiteral("warning theme.colors.kinu_navy")}));
    events.clear();

    view = module.createView(host->area);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ui->waitForItem(QStringLiteral("dashboardClose")));
    module.close();
    ASSERT_TRUE(waitUntil([&] { return events.size() >= 2 && view == nullptr; }));
    kinu::testing::nextTurn();
    // The old view, gone after the new one was made, sent nothing more.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("usage ") + kZeroUsage, QStringLiteral("dismiss")}));
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(ui->waitForItem(QStringLiteral("dashboardClose")));
    // The new one, deleted by the host, sends its own counters.
    delete reopened.data();
    EXPECT_EQ(events, (QStringList{QStringLiteral("usage ") + kZeroUsage, QStringLiteral("dismiss"),
                                   QStringLiteral("usage ") + kZeroUsage}));
    EXPECT_EQ(EmbeddedModule::version(), QStringLiteral(KINU_MODULE_VERSION_STRING));
}

// Each misuse is refused with a warning that says what was wrong.
TEST(EmbeddedModule, MisuseIsRefusedWithAWarning) {
    EmbeddedModule module; // outlives the engine
    EmbeddedModule second;
    QQmlEngine engine;
    module.attach(&engine);
    HostScene host(&engine);
    ASSERT_NE(host.area, nullptr);
    QPointer<QQuickItem> view = module.createView(host.area);
    ASSERT_NE(view, nullptr);
    int heard = 0;
    QObject::connect(&module, &EmbeddedModule::usageReceived, [&] { ++heard; });

    struct Row {
        const char *misuse;
        std::function<bool()> refused; // the misuse, and whether it changed nothing
        const char *says;
    } rows[] = {
        {"a second module on the engine",
         [&] {
             second.attach(&engine);
             return second.createView(host.area) == nullptr;
         },
         "the engine already has a module"},
        {"the module attached twice",
         [&] {
             module.attach(&engine);
             return true;
         },
         "attached to one engine, once"},
        {"a second view", [&] { return module.createView(host.area) == nullptr; }, "one at a time"},
        {"a window beside the view",
         [&] { return std::unique_ptr<QQuickWindow>(module.createWindow()) == nullptr; },
         "one at a time"},
        {"calls from another thread",
         [&] {
             QQuickItem *made = nullptr;
             bool replied = false;
             std::thread other([&] {
                 made = module.createView(host.area);
                 module.getResult(QStringLiteral("{}"), [&](const QString &) { replied = true; });
                 module.close();
             });
             other.join();
             kinu::testing::nextTurn();
             return made == nullptr && !replied && heard == 0;
         },
         "called from a thread other than the module's"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.misuse);
        const kinu::testing::MessageLog log;
        EXPECT_TRUE(row.refused());
        const QStringList warnings = kinu::testing::MessageLog::ofType(QtWarningMsg);
        EXPECT_TRUE(warnings.filter(QString::fromUtf8(row.says)).size() >= 1)
            << warnings.join('\n').toStdString();
    }
    EXPECT_EQ(view->parentItem(), host.area);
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

// The host chooses where the module keeps its files: the media cache and its own data (the
// offline database, which the module opens once it has opened).
TEST(EmbeddedModule, KeepsItsDataInTheFolderTheHostGives) {
    QTemporaryDir cache;
    QTemporaryDir data;
    EmbeddedModule module(cache.path(), data.path());
    EXPECT_EQ(configure(module, QStringLiteral(R"({"startingPage":"movement-health-dashboard"})")),
              QString());
    EXPECT_TRUE(
        waitUntil([&] { return QFile::exists(data.filePath(QStringLiteral("offline.sqlite"))); },
                  std::chrono::seconds(10)));
}
