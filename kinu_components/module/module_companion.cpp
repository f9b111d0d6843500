/*
 * Binds a companion to its engine's module on completion; the pointer is stored first, so module()
 * already works inside attached().
 */
#include "module_companion.h"

#include "module/kinu_module.h"

namespace kinu {

void ModuleCompanion::componentComplete() {
    m_module = KinuModule::of(this);
    if (m_module == nullptr) {
        qWarning("%s: no module is attached to this QML engine", metaObject()->className());
        return;
    }
    attached(*m_module);
}

KinuModule *ModuleCompanion::module() const {
    return m_module;
}

} // namespace kinu
