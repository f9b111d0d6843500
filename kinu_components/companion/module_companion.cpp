/*
 * Finds the engine's module when QML completes the object, and connects to its language changes
 * before `attached` lets the subclass start its work.
 */
#include "companion/module_companion.h"

#include "companion/module_handle.h"

namespace kinu {

void ModuleCompanion::componentComplete() {
    m_module = ModuleHandle::of(this);
    if (m_module == nullptr) {
        qWarning("%s: no module is attached to this QML engine", metaObject()->className());
        return;
    }
    connect(m_module, &ModuleHandle::languageChanged, this, [this] { retranslate(); });
    attached(*m_module);
}

ModuleHandle *ModuleCompanion::module() const {
    return m_module;
}

} // namespace kinu
