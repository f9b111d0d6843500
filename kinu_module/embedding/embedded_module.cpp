/*
 * Runs the module inside a host application's process. Host calls such as getResult() travel over
 * an in-process channel, and deliver() turns the answer into warning signals and a reply; calls in
 * the other direction reach hear(), which turns them into signals of EmbeddedModule. An engine has
 * to be attached before a view or window can be made, and one of these is shown at a time. Parts
 * holds the channel, the platform and the module together. Calls that work on the module check the
 * thread first and are refused from any other.
 */
#include "kinu/embedded_module.h"

#include <kinu/version.h>

#include <kinu_media/file_cache_provider.h>
#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <persistence/offline/offline_store_provider.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>

#include <kinu_json/json_read.h>
#include <kinu_state/fire_and_forget.h>

#include <boost/json/serialize.hpp>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlProperty>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <utility>

namespace kinu {

namespace {

// The platform of an embedded module: dismissing its view is the host's
// business, told from the event loop so that the host may delete the view
// whose close button is still handling its press. A dismissed view no longer
// counts as shown: the host may make the next one before it has let the old
// one go (deleteLater).
class HostPlatform : public Platform {
public:
    explicit HostPlatform(EmbeddedModule *module)
        : m_module(module) {}

    void dismiss() override {
        shown = nullptr;
        // Queued on the module object, so the signal is dropped if that object is deleted before
        // the event loop gets to it.
        QMetaObject::invokeMethod(m_module, &EmbeddedModule::dismissRequested,
                                  Qt::QueuedConnection);
    }

    // The view or window of the module while it is shown: one at a time.
    QPointer<QObject> shown;

private:
    EmbeddedModule *m_module;
};

QString textOf(const boost::json::value &argument) {
    // A string is passed on as it is, without quotes; other values become JSON text, so an object
    // {"a":1} arrives as exactly that.
    if (argument.is_string()) {
        return json::toQString(argument.get_string());
    }
    return QString::fromStdString(boost::json::serialize(argument));
}

QString textAt(const boost::json::object &object, std::string_view key) {
    const boost::json::value *value = object.if_contains(key);
    // A missing key and a value that is not a string both give a null QString, so malformed fields
    // do not throw.
    return value != nullptr && value->is_string() ? json::toQString(value->get_string())
                                                  : QString();
}

// The host's answer to the module's calls: it takes "receiveResult" and
// "reportError" and has no handler for anything else.
QCoro::Task<boost::json::value> hear(QPointer<EmbeddedModule> module, MethodCall call) {
    if (call.method == QLatin1String("receiveResult")) {
        // The object may be gone by the time a call arrives. The call is then still answered with
        // a null value, but nothing is signalled.
        if (module) {
            emit module->usageReceived(textOf(call.arguments));
        }
    } else if (call.method == QLatin1String("reportError")) {
        if (module && call.arguments.is_object()) {
            const boost::json::object &error = call.arguments.get_object();
            emit module->errorOccurred(textAt(error, "kind"), textAt(error, "message"));
        }
    } else {
        // Thrown instead of answered, so that the caller can tell an unknown method from one that
        // returned nothing.
        throw MissingPluginException(QStringLiteral("the host has no handler for ") + call.method);
    }
    co_return boost::json::value{};
}

// The module's answer to a host call, handed to `reply`; the warnings a
// success reply carries are signalled first.
QCoro::Task<> deliver(QPointer<EmbeddedModule> module, QCoro::Task<boost::json::value> call,
                      EmbeddedModule::Reply reply) {
    QString refusal;
    try {
        const boost::json::value result = co_await std::move(call);
        // Warnings are optional: a result that is not an object, or has no array under this key,
        // is a plain success, and entries that are not objects are skipped.
        const boost::json::object *fields = result.if_object();
        const boost::json::value *warnings =
            fields != nullptr ? fields->if_contains("warnings") : nullptr;
        if (module && warnings != nullptr && warnings->is_array()) {
            for (const boost::json::value &warning : warnings->get_array()) {
                if (const boost::json::object *w = warning.if_object()) {
                    emit module->configurationWarning(textAt(*w, "key"), textAt(*w, "message"));
                }
            }
        }
    } catch (const std::exception &error) {
        refusal = QString::fromUtf8(error.what());
        // An empty string is what tells the reply of success, so an exception without a text must
        // be given one.
        if (refusal.isEmpty()) {
            refusal = QStringLiteral("refused");
        }
    }
    // Called even if the EmbeddedModule has been deleted meanwhile; only the warning signals
    // depend on it.
    if (reply) {
        reply(refusal);
    }
}

// Whether `call` is made on the module's thread; a call from any other is
// refused with a warning.
bool onModuleThread(const EmbeddedModule *module, const char *call) {
    if (QThread::currentThread() == module->thread()) {
        return true;
    }
    qWarning("kinu: %s was called from a thread other than the module's; refused", call);
    return false;
}

// Makes an object of the module's QML on `engine`; the caller parents it.
QObject *make(QQmlEngine *engine, const QUrl &url, QQuickItem *parent) {
    QQmlComponent component(engine, url);
    // The parent's own QML context is preferred, so the new object sees the names in scope there;
    // a parent made in C++ may have none, and the root context serves instead.
    QQmlContext *context = parent != nullptr && qmlContext(parent) != nullptr
                               ? qmlContext(parent)
                               : engine->rootContext();
    // Creation is split in two so that the parents are set before completeCreate() finishes the
    // bindings and runs the completion handlers, which may refer to the parent.
    QObject *object = component.beginCreate(context);
    if (object == nullptr) {
        qWarning("kinu: cannot make %s: %s", qPrintable(url.toString()),
                 qPrintable(component.errorString()));
        return nullptr;
    }
    // Stops the QML engine from collecting the object. A view belongs to its parent item; a
    // window, made without a parent, is left to the caller.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (auto *item = qobject_cast<QQuickItem *>(object); item != nullptr && parent != nullptr) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    component.completeCreate();
    return object;
}

// The file cache's and the offline database's folders, those the host gives.
std::vector<state::Override> foldersIn(const QString &cacheFolder, const QString &dataFolder) {
    std::vector<state::Override> overrides;
    // An empty path adds no override, so the provider keeps its own value.
    if (!cacheFolder.isEmpty()) {
        media::FileCacheSettings settings;
        settings.folder = cacheFolder;
        overrides.push_back(state::overrideWithValue(fileCacheSettingsProvider, settings));
    }
    if (!dataFolder.isEmpty()) {
        overrides.push_back(state::overrideWithValue(offlineStoreFolderProvider, dataFolder));
    }
    return overrides;
}

} // namespace

struct EmbeddedModule::Parts {
    Parts(EmbeddedModule *owner, const QString &cacheFolder, const QString &dataFolder)
        : channel(QStringLiteral(KINU_CHANNEL_NAME))
        , platform(owner)
        , module(&channel, &platform, foldersIn(cacheFolder, dataFolder)) {}

    // The order of these members matters. The module is given the addresses of the channel and the
    // platform, so both must be built before it and destroyed after it, which declaring them first
    // ensures.
    InProcessHostChannel channel;
    HostPlatform platform;
    KinuModule module;
    QPointer<QQmlEngine> engine;

    // Sends a host call to the module; its answer goes to `reply`.
    void call(EmbeddedModule *owner, const QString &method, boost::json::value argument,
              Reply reply) {
        // The host does not wait: the method returns and the outcome arrives through the reply.
        state::fireAndForget(
            deliver(owner, channel.callModule(method, std::move(argument)), std::move(reply)),
            "a host call to the module");
    }
};

EmbeddedModule::EmbeddedModule(QObject *parent)
    : EmbeddedModule(QString(), parent) {}

EmbeddedModule::EmbeddedModule(const QString &cacheFolder, QObject *parent)
    : EmbeddedModule(cacheFolder, QString(), parent) {}

EmbeddedModule::EmbeddedModule(const QString &cacheFolder, const QString &dataFolder,
                               QObject *parent)
    : QObject(parent)
    , m_parts(std::make_unique<Parts>(this, cacheFolder, dataFolder)) {
    // The handler holds a QPointer, not a bare this, so a call still under way when the object is
    // destroyed finds null in hear().
    m_parts->channel.setHostHandler([self = QPointer<EmbeddedModule>(this)](MethodCall call) {
        return hear(self, std::move(call));
    });
}

// Defined here because the unique_ptr needs the complete type of Parts to delete it.
EmbeddedModule::~EmbeddedModule() = default;

void EmbeddedModule::prepareProcess() {
    // The namespace is spelled out because the plain name would find this member function and call
    // itself; the same holds for the two functions below.
    kinu::prepareProcess();
}

void EmbeddedModule::prepareApplication() {
    kinu::prepareApplication();
}

void EmbeddedModule::endProcess(int status) {
    kinu::endProcess(status);
}

QString EmbeddedModule::version() {
    return QStringLiteral(KINU_MODULE_VERSION_STRING);
}

QString EmbeddedModule::channelName() {
    return QStringLiteral(KINU_CHANNEL_NAME);
}

void EmbeddedModule::attach(QQmlEngine *engine) {
    if (!onModuleThread(this, "attach")) {
        return;
    }
    if (engine == nullptr || m_parts->engine != nullptr) {
        qWarning("kinu: a module is attached to one engine, once; refused");
        return;
    }
    if (KinuModule::of(engine) != nullptr) {
        qWarning("kinu: the engine already has a module (one module per engine); refused");
        return;
    }
    m_parts->engine = engine;
    m_parts->module.attach(engine);
}

QQuickItem *EmbeddedModule::createView(QQuickItem *parent) {
    if (!onModuleThread(this, "createView")) {
        return nullptr;
    }
    if (m_parts->engine == nullptr || parent == nullptr) {
        qWarning("kinu: createView needs an attached engine and a parent item");
        return nullptr;
    }
    // Becomes null when the view is destroyed, and already on dismissal, so the host can make the
    // next view in either case.
    if (m_parts->platform.shown) {
        qWarning("kinu: the module already shows a view or window (one at a time); refused");
        return nullptr;
    }
    auto *view = qobject_cast<QQuickItem *>(make(m_parts->engine, kModuleViewUrl, parent));
    if (view != nullptr) {
        // Anchored from here, so the view follows the parent's size without the host having to
        // resize it.
        QQmlProperty(view, QStringLiteral("anchors.fill"), qmlContext(view))
            .write(QVariant::fromValue(parent));
    }
    m_parts->platform.shown = view;
    return view;
}

QQuickWindow *EmbeddedModule::createWindow() {
    if (!onModuleThread(this, "createWindow")) {
        return nullptr;
    }
    if (m_parts->engine == nullptr) {
        qWarning("kinu: createWindow needs an attached engine");
        return nullptr;
    }
    if (m_parts->platform.shown) {
        qWarning("kinu: the module already shows a view or window (one at a time); refused");
        return nullptr;
    }
    QObject *object = make(m_parts->engine, kMyAppUrl, nullptr);
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (window == nullptr) {
        // An object that is not a window would have no owner, so it is deleted here. If make()
        // failed the pointer is null and the delete does nothing.
        delete object;
    }
    m_parts->platform.shown = window;
    return window;
}

void EmbeddedModule::getResult(const QString &configurationJson, Reply reply) {
    if (!onModuleThread(this, "getResult")) {
        return;
    }
    // What the module throws over the configuration reaches the reply as text (deliver). A call
    // refused for its thread returns above without using the reply.
    m_parts->call(this, QStringLiteral("getResult"),
                  boost::json::value(json::fromQString(configurationJson)), std::move(reply));
}

void EmbeddedModule::updateTheme(const QString &themeJson, Reply reply) {
    if (!onModuleThread(this, "updateTheme")) {
        return;
    }
    m_parts->call(this, QStringLiteral("updateTheme"),
                  boost::json::value(json::fromQString(themeJson)), std::move(reply));
}

void EmbeddedModule::close() {
    if (!onModuleThread(this, "close")) {
        return;
    }
    // Sent without a reply, so a refusal by the module is not passed back to the host.
    m_parts->call(this, QStringLiteral("close"), boost::json::value(), {});
}

} // namespace kinu
