/*
 * Gives QML a singleton, made by a factory for each engine, that passes the container of the
 * engine's module to the exit helper.
 */
#include "module_exit.h"

#include "module/kinu_module.h"
#include "utils/helpers/exit_sdk.h"

namespace kinu {

ModuleExit::ModuleExit(KinuModule *module, QObject *parent)
    : QObject(parent)
    , m_module(module) {}

ModuleExit *ModuleExit::create(QQmlEngine *engine, QJSEngine *) {
    KinuModule *module = KinuModule::of(engine);
    Q_ASSERT(module != nullptr);
    auto *exit = new ModuleExit(module);
    QJSEngine::setObjectOwnership(exit, QJSEngine::JavaScriptOwnership);
    return exit;
}

void ModuleExit::exitSDK() {
    // The module is not owned here and may go first; the pointer is then null and the call does
    // nothing.
    if (m_module) {
        kinu::exitSDK(m_module->container());
    }
}

} // namespace kinu
