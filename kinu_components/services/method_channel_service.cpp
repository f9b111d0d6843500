#include "method_channel_service.h"

#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "services/configuration_message.h"
#include "services/host_channel_provider.h"

#include <kinu_api/json/json_read.h>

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

QCoro::Task<boost::json::value> MethodChannelService::_receiveFromHost(MethodCall call) {
    if (call.method != QStringLiteral("getResult")) {
        co_return boost::json::value{};
    }
    try {
        m_ref.invalidate(usageDataManagerProvider);
        if (!call.arguments.is_string()) {
            throw ConfigurationError("getResult expects the configuration as one JSON text");
        }
        const auto &text = call.arguments.get_string();
        ModuleKeys::Patch update = parseConfiguration(std::string_view(text.data(), text.size()));
        m_ref.read(moduleKeysManagerProvider.notifier()).updateModuleKeys(std::move(update));
    } catch (const PlatformException &) {
        // A platform error while applying the message is answered with success.
    }
    co_return boost::json::value{};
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
