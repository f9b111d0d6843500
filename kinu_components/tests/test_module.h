#pragma once

// A module for a test, without a host app: a platform that dismisses nothing, and the module
// attached to a QML engine of its own with an in-process host channel.

#include "module/kinu_module.h"
#include "services/in_process_host_channel.h"
#include "services/platform.h"

#include <QtQml/QQmlEngine>

namespace kinu::testing {

class NoPlatform : public Platform {
public:
    void dismiss() override {}
};

// Declared in the order they are made; the engine goes before the module.
struct AttachedModule {
    AttachedModule() { module.attach(&engine); }

    InProcessHostChannel channel{QStringLiteral("test")};
    NoPlatform platform;
    KinuModule module{&channel, &platform};
    QQmlEngine engine;
};

} // namespace kinu::testing
