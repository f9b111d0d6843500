/*
 * Gives QML a singleton that leaves the module through its container.
 */
#include "common_widgets/module_exit.h"

#include "companion/module_handle.h"
#include "services/exit_sdk.h"

namespace kinu {

ModuleExit::ModuleExit(ModuleHandle *module, QObject *parent)
    : QObject(parent)
    , m_module(module) {}

ModuleExit *ModuleExit::create(QQmlEngine *engine, QJSEngine *) {
    ModuleHandle *module = ModuleHandle::of(engine);
    Q_ASSERT(module != nullptr);
    auto *exit = new ModuleExit(module);
    // Created without a parent, so the engine has to own it.
    QJSEngine::setObjectOwnership(exit, QJSEngine::JavaScriptOwnership);
    return exit;
}

void ModuleExit::exitSDK() {
    // The pointer clears itself once the module is destroyed.
    if (m_module) {
        kinu::exitSDK(m_module->container());
    }
}

} // namespace kinu
