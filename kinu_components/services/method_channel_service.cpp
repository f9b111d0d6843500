#include "services/method_channel_service.h"

#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "services/configuration_message.h"
#include "services/configuration_warnings.h"
#include "services/exit_sdk.h"
#include "services/host_channel_provider.h"
#include "services/outbox/outbox_provider.h"

#include <kinu/version.h>
#include <kinu_json/json_read.h>

namespace kinu {

MethodChannelService::MethodChannelService(state::Ref ref)
    : m_ref(std::move(ref)) {}

std::shared_ptr<MethodChannelService> invokeMethodChannel(state::Ref ref) {
    auto service = std::make_shared<MethodChannelService>(ref);
    service->initChannel();
    return service;
}

// The handler outlives nothing it uses: it holds the bridge weakly and answers
// with success once the bridge is gone.
static QCoro::Task<boost::json::value> dispatch(std::weak_ptr<MethodChannelService> weak,
                                                MethodCall call) {
    if (auto service = weak.lock()) {
        co_return co_await service->_receiveFromHost(std::move(call));
    }
    co_return boost::json::value{};
}

void MethodChannelService::initChannel() {
    try {
        HostChannel *channel = m_ref.read(hostChannelProvider);
        if (channel == nullptr) {
            return;
        }
        std::weak_ptr<MethodChannelService> weak = weak_from_this();
        channel->setMethodCallHandler(
            [weak](MethodCall call) { return dispatch(weak, std::move(call)); });
    } catch (...) {
        // A channel that cannot take a handler leaves the module on its defaults.
    }
}

// The configuration text of a "getResult" or "updateTheme" call.
static std::string_view configurationText(const MethodCall &call) {
    if (!call.arguments.is_string()) {
        throw ConfigurationError(call.method.toStdString() +
                                 " expects the configuration as one JSON text");
    }
    const auto &text = call.arguments.get_string();
    return std::string_view(text.data(), text.size());
}

QCoro::Task<boost::json::value> MethodChannelService::_receiveFromHost(MethodCall call) {
    const QString &method = call.method;
    if (method == QLatin1String("getResult")) {
        try {
            m_ref.invalidate(usageDataManagerProvider);
            m_ref.read(usageReportProvider)->sent = false;
            ModuleKeys::Patch update = parseConfiguration(configurationText(call));
            const QList<ConfigurationWarning> warnings = configurationWarnings(update);
            m_ref.read(moduleKeysManagerProvider.notifier()).updateModuleKeys(std::move(update));
            // The module opens: answers saved in an earlier run or while offline go out.
            m_ref.read(outboxProvider)->deliverAfterOpening();
            co_return warningsReply(warnings);
        } catch (const PlatformException &) {
            // A platform error while applying the message is answered with success.
        }
        co_return boost::json::value{};
    }
    if (method == QLatin1String("updateTheme")) {
        // A restyling: the keys other than the theme's and the usage counters stay.
        const ModuleKeys::Patch update = parseThemeUpdate(configurationText(call));
        const QList<ConfigurationWarning> warnings = configurationWarnings(update);
        m_ref.read(moduleKeysManagerProvider.notifier()).updateTheme(update);
        co_return warningsReply(warnings);
    }
    if (method == QLatin1String("close")) {
        // As the module's close control: the counters, then the dismiss.
        exitSDK(m_ref.container());
        co_return boost::json::value{};
    }
    if (method == QLatin1String("version")) {
        co_return boost::json::value(KINU_MODULE_VERSION_STRING);
    }
    throw PlatformException(QStringLiteral("unknown-method"),
                            QStringLiteral("the module has no method ") + method);
}

QCoro::Task<> MethodChannelService::sendData(QString text) {
    // The bridge may be dropped by its provider while the host answers.
    const std::shared_ptr<MethodChannelService> keepAlive = shared_from_this();
    try {
        HostChannel *channel = m_ref.read(hostChannelProvider);
        if (channel == nullptr) {
            co_return;
        }
        boost::json::value usage(json::fromQString(text));
        co_await channel->invokeMethod(QStringLiteral("receiveResult"), std::move(usage));
    } catch (...) {
        // Delivery of the counters is best effort: the host may have no handler.
    }
}

} // namespace kinu
