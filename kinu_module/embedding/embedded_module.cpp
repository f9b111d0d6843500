/*
 * Connects a C++ host to one module instance through an in-process channel. Host calls go through
 * getResult into the channel, and deliver turns the outcome into the reply; calls from the module
 * arrive in hear, which emits usageReceived. Dismissal comes back through HostPlatform as a queued
 * signal. An engine must be attached before createView or createWindow can build QML on it, and
 * both use make for that.
 */
#include "kinu/embedded_module.h"

#include <module/kinu_module.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <services/in_process_host_channel.h>
#include <services/platform.h>

#include <kinu_api/json/json_read.h>
#include <kinu_state/fire_and_forget.h>

#include <boost/json/serialize.hpp>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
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
// whose close button is still handling its press.
class HostPlatform : public Platform {
public:
    explicit HostPlatform(EmbeddedModule *module)
        : m_module(module) {}

    void dismiss() override {
        // The module is the context object of the queued call, so Qt drops the call if the module
        // is destroyed before the event loop reaches it.
        QMetaObject::invokeMethod(m_module, &EmbeddedModule::dismissRequested,
                                  Qt::QueuedConnection);
    }

private:
    EmbeddedModule *m_module;
};

// A string is passed on as it is, because serialising it would add quotes and escapes; any other
// value becomes JSON text.
QString textOf(const boost::json::value &argument) {
    if (argument.is_string()) {
        return json::toQString(argument.get_string());
    }
    return QString::fromStdString(boost::json::serialize(argument));
}

// The host's answer to the module's calls: it takes "receiveResult" and has
// no handler for anything else.
QCoro::Task<boost::json::value> hear(QPointer<EmbeddedModule> module, MethodCall call) {
    // Thrown inside a coroutine, so the exception is stored in the task and reaches whoever awaits
    // it.
    if (call.method != QLatin1String("receiveResult")) {
        throw MissingPluginException(QStringLiteral("the host has no handler for ") + call.method);
    }
    // The guarded pointer is null once the module is gone; the call is then still answered, but no
    // signal is emitted.
    if (module) {
        emit module->usageReceived(textOf(call.arguments));
    }
    co_return boost::json::value{};
}

// Takes its arguments by value so that they live in the coroutine's frame while the call is
// suspended.
QCoro::Task<> deliver(QCoro::Task<boost::json::value> call, EmbeddedModule::Reply reply) {
    QString refusal;
    try {
        co_await std::move(call);
    } catch (const std::exception &error) {
        refusal = QString::fromUtf8(error.what());
        // An empty text means success to the host, so a failure without a message needs some words
        // of its own.
        if (refusal.isEmpty()) {
            refusal = QStringLiteral("refused");
        }
    }
    // Outside the try block, so an exception from the host's own callback is not mistaken for a
    // refusal and answered a second time.
    if (reply) {
        reply(refusal);
    }
}

// Makes an object of the module's QML on `engine`; the caller parents it.
QObject *make(QQmlEngine *engine, const QUrl &url, QQuickItem *parent) {
    QQmlComponent component(engine, url);
    QQmlContext *context = parent != nullptr && qmlContext(parent) != nullptr
                               ? qmlContext(parent)
                               : engine->rootContext();
    // Creation is split in two so that the parent is set before completeCreate runs the bindings
    // and the Component.onCompleted handlers, which may read it.
    QObject *object = component.beginCreate(context);
    if (object == nullptr) {
        qWarning("kinu: cannot make %s: %s", qPrintable(url.toString()),
                 qPrintable(component.errorString()));
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting an object that C++ code owns.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (auto *item = qobject_cast<QQuickItem *>(object); item != nullptr && parent != nullptr) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    component.completeCreate();
    return object;
}

} // namespace

// The order of the members matters: module receives the addresses of channel and platform, so it
// is declared after them, is constructed last and is destroyed before they are.
struct EmbeddedModule::Parts {
    explicit Parts(EmbeddedModule *owner)
        : channel(QStringLiteral(KINU_CHANNEL_NAME))
        , platform(owner)
        , module(&channel, &platform) {}

    InProcessHostChannel channel;
    HostPlatform platform;
    KinuModule module;
    QPointer<QQmlEngine> engine;
};

EmbeddedModule::EmbeddedModule(QObject *parent)
    : QObject(parent)
    , m_parts(std::make_unique<Parts>(this)) {
    // Captures a guarded pointer instead of this, so a call that is still running when the module
    // goes away can notice it.
    m_parts->channel.setHostHandler([self = QPointer<EmbeddedModule>(this)](MethodCall call) {
        return hear(self, std::move(call));
    });
}

EmbeddedModule::~EmbeddedModule() = default;

void EmbeddedModule::prepareProcess() {
    kinu::prepareProcess();
}

void EmbeddedModule::prepareApplication() {
    kinu::prepareApplication();
}

void EmbeddedModule::endProcess(int status) {
    kinu::endProcess(status);
}

QString EmbeddedModule::channelName() {
    return QStringLiteral(KINU_CHANNEL_NAME);
}

void EmbeddedModule::attach(QQmlEngine *engine) {
    if (m_parts->engine != nullptr || engine == nullptr) {
        qWarning("kinu: a module is attached to one engine, once");
        return;
    }
    m_parts->engine = engine;
    m_parts->module.attach(engine);
}

QQuickItem *EmbeddedModule::createView(QQuickItem *parent) {
    if (m_parts->engine == nullptr || parent == nullptr) {
        qWarning("kinu: createView needs an attached engine and a parent item");
        return nullptr;
    }
    auto *view = qobject_cast<QQuickItem *>(make(m_parts->engine, kModuleViewUrl, parent));
    if (view != nullptr) {
        // anchors.fill is a grouped property, which QQmlProperty resolves by its dotted name and
        // QObject::setProperty does not.
        QQmlProperty(view, QStringLiteral("anchors.fill"), qmlContext(view))
            .write(QVariant::fromValue(parent));
    }
    return view;
}

QQuickWindow *EmbeddedModule::createWindow() {
    if (m_parts->engine == nullptr) {
        qWarning("kinu: createWindow needs an attached engine");
        return nullptr;
    }
    QObject *object = make(m_parts->engine, kMyAppUrl, nullptr);
    auto *window = qobject_cast<QQuickWindow *>(object);
    // If the root object is not a window, it has no other owner and is deleted here; when make
    // failed, object is null and delete does nothing.
    if (window == nullptr) {
        delete object;
    }
    return window;
}

void EmbeddedModule::getResult(const QString &configurationJson, Reply reply) {
    // The call runs on without being awaited here, so reply is moved into deliver, whose frame
    // keeps it until the module has answered.
    state::fireAndForget(deliver(m_parts->channel.callModule(
                                     QStringLiteral("getResult"),
                                     boost::json::value(json::fromQString(configurationJson))),
                                 std::move(reply)),
                         "the host's getResult");
}

} // namespace kinu
