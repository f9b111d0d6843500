#pragma once

#include <kinu/embedded_module.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

// The host's side of the module: opens the module inside an area of the
// host's window, hands it the configuration, closes it on the host's own
// button, shows the usage JSON it gets back and removes the module's view
// when the module asks to be dismissed.
// Each event is also printed on stdout, one line each.
class HostController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString usage READ usage NOTIFY usageChanged)
    Q_PROPERTY(bool moduleOpen READ moduleOpen NOTIFY moduleOpenChanged)

public:
    HostController(kinu::EmbeddedModule *module, QString configuration, QObject *parent = nullptr);

    QString usage() const { return m_usage; }
    bool moduleOpen() const { return m_view != nullptr; }

    // Shows the module in `area`, configured by the host's configuration.
    Q_INVOKABLE void openModule(QQuickItem *area);
    // Leaves the module from the host: the usage JSON and the dismissal follow.
    Q_INVOKABLE void closeModule();

signals:
    void usageChanged();
    void moduleOpenChanged();

private:
    void onUsage(const QString &usageJson);
    void onDismiss();

    kinu::EmbeddedModule *m_module;
    QString m_configuration;
    QString m_usage;
    QPointer<QQuickItem> m_view;
};
