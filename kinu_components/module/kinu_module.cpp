#include "module/kinu_module.h"

#include "common_widgets/kinu_images.h"
#include "common_widgets/picture_image_provider.h"
#include "features/assessment/provider/delivered_answers.h"
#include "kinu_media/cached_network_access_manager_factory.h"
#include "kinu_media/file_cache_provider.h"
#include "module/module_language.h"
#include "navigation/navigator.h"
#include "navigation/start_page.h"
#include "persistence/module_keys_manager.h"
#include "services/host_channel_provider.h"
#include "services/method_channel_service.h"
#include "services/network_provider.h"
#include "services/platform.h"

#include <kinu_api/http/http_client.h>
#include <kinu_json/json_read.h>
#include <kinu_state/deferred_work.h>

#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

namespace kinu {

// What the platform gives this instance enters the container as overridden
// providers; overrides passed in by tests come first and win.
static std::vector<state::Override> withPlatform(HostChannel *channel, Platform *platform,
                                                 QNetworkAccessManager *network,
                                                 std::vector<state::Override> overrides) {
    overrides.push_back(state::overrideWithValue(hostChannelProvider, channel));
    overrides.push_back(state::overrideWithValue(platformProvider, platform));
    overrides.push_back(state::overrideWithValue(networkAccessManagerProvider, network));
    return overrides;
}

KinuModule::KinuModule(HostChannel *channel, Platform *platform,
                       std::vector<state::Override> overrides, QObject *parent)
    : ModuleHandle(parent)
    , m_container(std::make_unique<state::Container>(
          withPlatform(channel, platform, &m_network, std::move(overrides))))
    , m_navigator(new Navigator(*m_container, this)) {
    // Reading the bridge installs the channel handler before the first frame.
    m_bridge = m_container->listen(
        invokeMethodChannelProvider,
        [](const std::shared_ptr<MethodChannelService> *,
           const std::shared_ptr<MethodChannelService> &) {},
        false);
    // The language is settled first on every configuration, so that the pages the
    // configuration opens read their texts in it; the pages already open are told.
    m_language = m_container->listen(
        moduleKeysManagerProvider.select(&ModuleKeys::locale),
        [this](const QString *, const QString &key) {
            installModuleLanguage(key);
            emit languageChanged();
        },
        false);
    installModuleLanguage(m_container->read(moduleKeysManagerProvider).locale);
    // Answers the backend accepts count from the start, those of an earlier run among them.
    m_container->read(deliveredAnswersProvider);
}

bool KinuModule::rightToLeft() const {
    return ModuleLanguage::localeFor(m_container->read(moduleKeysManagerProvider).locale)
               .textDirection() == Qt::RightToLeft;
}

KinuModule::~KinuModule() {
    // Work still in flight is ended first, while the state it reports to exists: requests and
    // downloads (both are replies of the module's manager) fail, and the coroutines awaiting
    // them resume now and unwind instead of staying suspended (and allocated) after the module
    // is gone.
    http::abandonRequests(m_network);
    state::finishDeferredWork();
    // Then the state goes: its videos are released (one being opened fails its waiters, a run
    // waiting for its video among them) and its file cache closes; what waited for them
    // unwinds, and what was let go is deleted, before the module returns.
    m_bridge.cancel();
    m_language.cancel();
    m_container.reset();
    state::finishDeferredWork();
}

QCoro::Task<QString> KinuModule::receiveConfiguration(QString json) {
    try {
        std::shared_ptr<MethodChannelService> bridge =
            m_container->read(invokeMethodChannelProvider);
        // Built before the co_await: g++ 12 destroys temporaries of a co_await
        // expression twice.
        MethodCall call{QStringLiteral("getResult"), boost::json::value(json::fromQString(json))};
        co_await bridge->_receiveFromHost(std::move(call));
        co_return QString();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
}

void KinuModule::attach(QQmlEngine *engine) {
    attachTo(engine);
    installCommonWidgets(engine);
    if (!m_qmlNetwork) {
        m_qmlNetwork = std::make_unique<media::CachedNetworkAccessManagerFactory>(
            m_container->read(fileCacheProvider).get());
    }
    engine->setNetworkAccessManagerFactory(m_qmlNetwork.get());
}

// The route of the first page, from the keys as they are now.
static QString firstPageRoute(state::Container &container) {
    const ModuleKeys keys = container.read(moduleKeysManagerProvider);
    return startPageRoute(keys.startingPage, keys.assessmentId, keys.reliefId).name();
}

void KinuModule::preloadFirstPagePictures(QQmlEngine *engine) {
    if (auto *pictures = dynamic_cast<PictureImageProvider *>(
            engine->imageProvider(QLatin1String(PictureImageProvider::kId)))) {
        // As the page's Images ask: their sourceSize in device pixels, by the application's
        // ratio while the view is not yet in a window.
        const qreal ratio = qApp->devicePixelRatio();
        for (const RouteTable::Picture &picture :
             RouteTable::firstFramePictures(firstPageRoute(*m_container))) {
            pictures->preload(picture.asset, picture.sourceSize * ratio);
        }
    }
}

void KinuModule::compileFirstPage(QQmlEngine *engine) {
    QList<QUrl> files{QUrl(QStringLiteral("qrc:/qt/qml/Kinu/Components/module/ShellStack.qml"))};
    const QUrl page = RouteTable::pageUrl(firstPageRoute(*m_container));
    if (!page.isEmpty()) {
        files.append(page);
    }
    // Kept with the engine, so that its type cache keeps them until they are built.
    for (const QUrl &file : files) {
        new QQmlComponent(engine, file, engine);
    }
}

KinuModule *KinuModule::of(const QQmlEngine *engine) {
    return qobject_cast<KinuModule *>(ModuleHandle::of(engine));
}

KinuModule *KinuModule::of(const QObject *qmlObject) {
    return of(qmlEngine(qmlObject));
}

} // namespace kinu
