/*
 * Opens the module's view in an area of the host's window and tracks it until the module asks to
 * be dismissed. Opening sends the configuration first and then creates the view; closing only asks
 * the module to close, and onDismiss removes the view. A non-null m_view means the module is open,
 * so both calls check it first.
 */
#include "host_controller.h"

#include <cstdio>

static void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

HostController::HostController(kinu::EmbeddedModule *module, QString configuration, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_configuration(std::move(configuration)) {
    connect(m_module, &kinu::EmbeddedModule::usageReceived, this, &HostController::onUsage);
    connect(m_module, &kinu::EmbeddedModule::dismissRequested, this, &HostController::onDismiss);
}

void HostController::openModule(QQuickItem *area) {
    if (m_view != nullptr) {
        return;
    }
    // Every opening starts with a configuration: the counters start from zero.
    m_module->getResult(m_configuration, [](const QString &refusal) {
        say(refusal.isEmpty() ? QStringLiteral("configured")
                              : QStringLiteral("configuration refused: ") + refusal);
    });
    m_view = m_module->createView(area);
    if (m_view == nullptr) {
        say(QStringLiteral("the module's view could not be made"));
        return;
    }
    say(QStringLiteral("opened"));
    emit moduleOpenChanged();
}

void HostController::closeModule() {
    if (m_view != nullptr) {
        m_module->close();
    }
}

void HostController::onUsage(const QString &usageJson) {
    m_usage = usageJson;
    say(QStringLiteral("usage: ") + usageJson);
    emit usageChanged();
}

void HostController::onDismiss() {
    // A dismissal may come with no view open. deleteLater leaves the deletion to the event loop,
    // so a view is not destroyed while its own code may still be running.
    if (m_view != nullptr) {
        m_view->deleteLater();
        m_view = nullptr;
    }
    say(QStringLiteral("dismissed"));
    emit moduleOpenChanged();
}
