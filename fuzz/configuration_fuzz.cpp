// Feeds arbitrary bytes to the host bridge as the argument of "getResult".
// Any input may be refused; none may crash, hang or leave the keys changed
// when it is refused.

#include <persistence/module_keys_manager.h>
#include <services/host_channel_provider.h>
#include <services/method_channel_service.h>

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

struct Bridge {
    Bridge() {
        static int argc = 1;
        static char name[] = "fuzz_configuration";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        container = new kinu::state::Container();
        service = container->read(kinu::invokeMethodChannelProvider);
    }
    QCoreApplication *app;
    kinu::state::Container *container;
    std::shared_ptr<kinu::MethodChannelService> service;
};

QCoro::Task<> handle(std::shared_ptr<kinu::MethodChannelService> service, kinu::MethodCall call,
                     bool *refused) {
    try {
        co_await service->_receiveFromHost(std::move(call));
    } catch (...) {
        *refused = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static Bridge bridge;
    const kinu::ModuleKeys before = bridge.container->read(kinu::moduleKeysManagerProvider);
    bool refused = false;
    auto task = handle(bridge.service,
                       kinu::MethodCall{QStringLiteral("getResult"),
                                        boost::json::value(boost::json::string_view(
                                            reinterpret_cast<const char *>(data), size))},
                       &refused);
    QCoreApplication::processEvents();
    if (refused && !(bridge.container->read(kinu::moduleKeysManagerProvider) == before)) {
        std::abort();
    }
    return 0;
}
