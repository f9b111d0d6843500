/*
 * Opens a usage report when the view attaches and, if the module still exists at destruction,
 * passes its number back.
 */
#include "module/module_view_session.h"

#include "module/kinu_module.h"
#include "services/exit_sdk.h"

namespace kinu {

void ModuleViewSession::attached(ModuleHandle &module) {
    m_view = openUsageReport(module.container());
}

ModuleViewSession::~ModuleViewSession() {
    if (ModuleHandle *owner = module()) {
        sendUsageOnViewGone(owner->container(), m_view);
    }
}

} // namespace kinu
