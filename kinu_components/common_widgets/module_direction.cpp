/*
 * Keeps a copy of the module's text direction, refreshed on attaching and retranslating; without a
 * module it is left to right.
 */
#include "common_widgets/module_direction.h"

#include "companion/module_handle.h"

namespace kinu {

void ModuleDirection::attached(ModuleHandle &) {
    retranslate();
}

void ModuleDirection::retranslate() {
    const bool rightToLeft = module() != nullptr && module()->rightToLeft();
    if (rightToLeft != m_rightToLeft) {
        m_rightToLeft = rightToLeft;
        emit rightToLeftChanged();
    }
}

} // namespace kinu
