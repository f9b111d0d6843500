/*
 * Flips or clears one flag and signals after the write, so a handler reads the new value.
 */
#include "common_widgets/expanded_tile_controller.h"

namespace kinu {

void ExpandedTileController::toggle() {
    _setExpanded(!m_expanded);
}

void ExpandedTileController::collapse() {
    _setExpanded(false);
}

void ExpandedTileController::_setExpanded(bool expanded) {
    m_expanded = expanded;
    emit isExpandedChanged();
}

} // namespace kinu
