#pragma once

#include "companion/module_handle.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

#include <memory>
#include <vector>

class QQmlEngine;
class QQmlNetworkAccessManagerFactory;

namespace kinu {

class HostChannel;
class Navigator;
class Platform;

// One module instance: its state container, wired to the host channel and the
// platform it runs on, and the services its pages reach through the QML engine.
// `main` makes one; every UI test makes its own.
class KinuModule : public ModuleHandle {
    Q_OBJECT

public:
    // `channel` and `platform` must outlive the module. Extra overrides are for tests.
    KinuModule(HostChannel *channel, Platform *platform,
               std::vector<state::Override> overrides = {}, QObject *parent = nullptr);
    ~KinuModule() override;

    state::Container &container() override { return *m_container; }
    Navigator *navigator() override { return m_navigator; }
    bool rightToLeft() const override;

    // Hands a configuration JSON to the host bridge as one "getResult" call
    // (the desktop `--config` file). Completes with an empty text on success,
    // otherwise with the reason the message was refused.
    QCoro::Task<QString> receiveConfiguration(QString json);

    // Makes this module the one the QML objects of `engine` belong to. Call
    // before loading any of the module's QML.
    void attach(QQmlEngine *engine);
    // Ready what the shell's first frame builds beyond MyApp, from the keys as they are now,
    // before the window is made: the first page's pictures start decoding on the global thread
    // pool, and the navigation stack and the first page are compiled into the engine's type
    // cache. Call after `attach`; the shell's load then finds them done.
    void preloadFirstPagePictures(QQmlEngine *engine);
    void compileFirstPage(QQmlEngine *engine);
    static KinuModule *of(const QQmlEngine *engine);
    static KinuModule *of(const QObject *qmlObject);

    // The module's one network access manager; it outlives every request.
    QNetworkAccessManager *network() { return &m_network; }

private:
    QNetworkAccessManager m_network;
    std::unique_ptr<state::Container> m_container;
    // QML's network requests (images) go through the module's file cache; the
    // engine does not own its factory.
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_qmlNetwork;
    Navigator *m_navigator = nullptr;
    // Keeps the host bridge (and so its channel handler) for the whole run.
    state::Subscription m_bridge;
    // The catalogue and formats of the `locale` key, installed before any page reads a text.
    state::Subscription m_language;
};

} // namespace kinu
