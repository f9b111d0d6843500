// The module companions of the pages and widgets find the module when QML completes them: in an
// engine without one, each says so once, naming its class, and stays without it; in a module's
// engine it is handed over and nothing is said.

#include "navigation/route.h"
#include "tests/test_module.h"

#include <message_log.h>

#include <gtest/gtest.h>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include <memory>

namespace {

const char *const kNoModule = ": no module is attached to this QML engine";

// The "no module" warnings logged while the test's MessageLog lives.
QStringList noModuleWarnings() {
    return kinu::testing::MessageLog::ofType(QtWarningMsg).filter(QLatin1String(kNoModule));
}

// An instance of the Kinu.Components type `type`, made in `engine`.
std::unique_ptr<QObject> make(QQmlEngine &engine, const QString &type) {
    QQmlComponent component(&engine);
    component.setData(("import Kinu.Components\n" + type + " {}").toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << type.toStdString() << ": "
                               << component.errorString().toStdString();
    return object;
}

TEST(ModuleCompanionTest, WithoutAModuleEachCompanionSaysSoOnceByItsClassName) {
    const QStringList companions{
        "AssessmentContentModel",    "AssessmentCounterModel",       "AssessmentPageModel",
        "AssessmentSeriesPageModel", "AssessmentsPageModel",         "AudioSettingsContentModel",
        "CachedVideoPlayerModel",    "CachedVideoPlayerWidgetModel", "HealthDashboardModel",
        "NextAssessmentModel",       "PrescriptionContentState",     "PrescriptionPageModel",
        "PrescriptionPreviewState",  "PrescriptionsPageModel",       "ShellModel",
        "VideoSliderModel"};
    for (const QString &type : companions) {
        SCOPED_TRACE(type.toStdString());
        QQmlEngine engine;
        kinu::testing::MessageLog log;
        const std::unique_ptr<QObject> companion = make(engine, type);
        EXPECT_EQ(noModuleWarnings().join(u'\n').toStdString(),
                  ("kinu::" + type + kNoModule).toStdString());
    }
}

TEST(ModuleCompanionTest, InAModulesEngineTheCompanionIsAttachedSilently) {
    kinu::testing::AttachedModule attached;
    kinu::testing::MessageLog log;
    const std::unique_ptr<QObject> shell = make(attached.engine, QStringLiteral("ShellModel"));
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->property("ready").toBool());
    EXPECT_TRUE(noModuleWarnings().isEmpty());
}

// The shell builds its navigation stack when it is ready and again on each new key
// (ModuleView.qml): at start the key and the first page are settled before it reports ready, so the
// first stack (and its page) is built once.
TEST(ModuleCompanionTest, TheShellIsReadyWithItsKeyAndFirstPageSoTheFirstStackIsBuiltOnce) {
    kinu::testing::AttachedModule attached;
    QQmlComponent component(&attached.engine);
    component.setData(R"(
        import Kinu.Components
        ShellModel {
            property int builds: 0
            property string builtKey
            function build() { if (ready) { builds += 1; builtKey = shellKey } }
            onShellKeyChanged: build()
            onReadyChanged: build()
        })",
                      QUrl());
    const std::unique_ptr<QObject> shell(component.create());
    ASSERT_NE(shell, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(shell->property("builds").toInt(), 1);
    EXPECT_EQ(shell->property("builtKey").toString(), QStringLiteral("key-directory"));
    EXPECT_EQ(shell->property("firstPage").value<kinu::Route>().name(),
              QStringLiteral("directory"));
}

} // namespace
