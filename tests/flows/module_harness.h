#pragma once

#include <module/kinu_module.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>
#include <ui_driver.h>

#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <memory>
#include <string>

namespace kinu::testing {

// The platform of a test: counts dismiss requests.
class RecordingPlatform : public Platform {
public:
    void dismiss() override { ++dismissed; }
    int dismissed = 0;
};

// One module instance in a real window: the host side of the channel, the
// platform, the QML engine with MyApp, and a UI driver on its window.
class ModuleHarness {
public:
    explicit ModuleHarness(std::vector<state::Override> overrides = {});
    ~ModuleHarness();

    // Sends "getResult" with `json`; true when the module answered with success.
    bool configure(const std::string &json);
    // Sends "clearUserData" for `userId`: what the module stored for the
    // user's pages goes, as if never seen. True when it answered with success.
    bool clearUserData(const std::string &userId);

    state::Container &container() { return m_module->container(); }
    KinuModule &module() { return *m_module; }
    QQuickWindow *window() const { return m_window; }
    UiDriver &ui() { return *m_ui; }
    InProcessHostChannel &host() { return m_channel; }
    RecordingPlatform &platform() { return m_platform; }

    // The current page on the navigation stack and the stack's depth.
    QQuickItem *currentPage() const;
    QString currentRouteName() const;
    int depth() const;
    // Waits until the page of `routeName` is the current one.
    bool waitForRoute(const QString &routeName);

    // Gives the window `size` in logical pixels (a phone's or a tablet's
    // screen) and waits until the page has been laid out and drawn at it.
    bool resizeWindow(QSize size);

    // Saves a PNG under the build's test-out/ folder and returns its path.
    QString screenshot(const QString &name);

private:
    QTemporaryDir m_cacheFolder;
    InProcessHostChannel m_channel;
    RecordingPlatform m_platform;
    std::unique_ptr<KinuModule> m_module;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<UiDriver> m_ui;
};

} // namespace kinu::testing
