// Feeds arbitrary bytes to the host bridge as the argument of "getResult".
// Any input may be refused; none may crash, hang or leave the keys changed
// when it is refused.

#include <persistence/module_keys_manager.h>
#include <services/configuration_message.h>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static Bridge bridge;
    const kinu::ModuleKeys before = bridge.container->read(kinu::moduleKeysManagerProvider);
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    bool refused = false;
    try {
        kinu::parseConfiguration(text);
    } catch (const kinu::ConfigurationError &) {
        refused = true;
    }
    // The handler runs to completion at once (it awaits nothing); a refusal
    // stays inside the task, which is dropped here.
    {
        auto task = bridge.service->_receiveFromHost(kinu::MethodCall{
            QStringLiteral("getResult"),
            boost::json::value(boost::json::string_view(text.data(), text.size()))});
    }
    QCoreApplication::processEvents();
    if (refused && !(bridge.container->read(kinu::moduleKeysManagerProvider) == before)) {
        std::abort();
    }
    return 0;
}
