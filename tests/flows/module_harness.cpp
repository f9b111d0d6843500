/*
 * Brings up one module instance behind a host channel, with a QML engine and a real window, and
 * takes it down again. The constructor makes the module first, attaches it to the engine, loads
 * the QML and only then looks for the window and puts a driver on it. Messages go in through the
 * channel, while the page queries read the window's "stack" property afresh on each call, so they
 * follow the navigation as it changes.
 */
#include "module_harness.h"

#include <await_task.h>
#include <kinu_media/file_cache_provider.h>
#include <module/module_startup.h>
#include <persistence/offline/offline_store_provider.h>

#include <QtCore/QDir>
#include <QtQuick/QQuickItem>

namespace kinu::testing {

// Every module under test caches its media, and keeps its offline database, in a folder of
// its own.
static std::vector<state::Override> withOwnCache(std::vector<state::Override> overrides,
                                                 const QString &folder) {
    media::FileCacheSettings settings;
    settings.folder = folder;
    overrides.push_back(state::overrideWithValue(fileCacheSettingsProvider, settings));
    overrides.push_back(
        state::overrideWithValue(offlineStoreFolderProvider, folder + QStringLiteral("/offline")));
    return overrides;
}

ModuleHarness::ModuleHarness(std::vector<state::Override> overrides)
    : m_channel(QStringLiteral(KINU_CHANNEL_NAME)) {
    // A static initializer runs once in a process, so the application is prepared by the first
    // harness only.
    static const bool prepared = [] {
        prepareApplication();
        return true;
    }();
    (void)prepared;
    m_module = std::make_unique<KinuModule>(
        &m_channel, &m_platform, withOwnCache(std::move(overrides), m_cacheFolder.path()));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_module->attach(m_engine.get());
    m_engine->load(kMyAppUrl);
    // With no root object the QML did not load: the window stays null and no driver is made, so
    // ui() may only be used once window() is known to be non-null.
    if (!m_engine->rootObjects().isEmpty()) {
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    }
    if (m_window != nullptr) {
        m_ui = std::make_unique<UiDriver>(m_window);
        waitUntil([this] { return m_window->isExposed() && currentPage() != nullptr; });
    }
}

ModuleHarness::~ModuleHarness() {
    m_ui.reset();
    // The window and everything in it go first, while the engine their
    // bindings and animations belong to still exists.
    delete m_window;
    m_window = nullptr;
    nextTurn();
    m_engine.reset();
    nextTurn();
    // The module goes last because the engine was attached to it; the channel and platform it
    // points to are declared before it and so outlive it.
    m_module.reset();
}

bool ModuleHarness::configure(const std::string &json) {
    try {
        // The text travels as one JSON string and is not parsed here, so malformed text reaches
        // the module too. Only a PlatformException becomes false; another exception leaves this
        // method.
        await(m_channel.callModule(QStringLiteral("getResult"), boost::json::value(json.c_str())));
        nextTurn();
        return true;
    } catch (const PlatformException &) {
        nextTurn();
        return false;
    }
}

QQuickItem *ModuleHarness::currentPage() const {
    if (m_window == nullptr) {
        return nullptr;
    }
    QObject *stack = m_window->property("stack").value<QObject *>();
    return stack != nullptr ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

QString ModuleHarness::currentRouteName() const {
    QQuickItem *page = currentPage();
    return page != nullptr ? page->property("routeName").toString() : QString();
}

int ModuleHarness::depth() const {
    QObject *stack = m_window != nullptr ? m_window->property("stack").value<QObject *>() : nullptr;
    return stack != nullptr ? stack->property("depth").toInt() : 0;
}

bool ModuleHarness::waitForRoute(const QString &routeName) {
    // Compares names only, so a page of the same name that is already current satisfies the wait
    // at once.
    return waitUntil([&] { return currentRouteName() == routeName; });
}

QString ModuleHarness::screenshot(const QString &name) {
    const QString path = QStringLiteral(KINU_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".png");
    QDir().mkpath(QStringLiteral(KINU_TEST_OUTPUT_DIR));
    return m_ui->screenshot(path) ? path : QString();
}

} // namespace kinu::testing
