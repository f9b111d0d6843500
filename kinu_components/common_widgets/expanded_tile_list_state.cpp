/*
 * Keeps one controller per item and a queue of those opened by taps. The tile changes its own
 * controller first; tileTapped then reads that flag to add the controller to the queue or drop it.
 */
#include "common_widgets/expanded_tile_list_state.h"

#include <algorithm>

namespace kinu {

void ExpandedTileListState::setItemCount(int count) {
    count = std::max(0, count);
    if (count == itemCount()) {
        return;
    }
    while (itemCount() < count) {
        m_controllers.push_back(new ExpandedTileController(this));
    }
    while (itemCount() > count) {
        ExpandedTileController *last = m_controllers.takeLast();
        // Dropped from the queue at once, since the controller lives on until the event loop
        // deletes it and would still be counted.
        m_opened.removeAll(last);
        last->deleteLater();
    }
    emit itemCountChanged();
    emit openedChanged();
}

void ExpandedTileListState::setMaxOpened(int maxOpened) {
    maxOpened = std::max(1, maxOpened);
    if (maxOpened != m_maxOpened) {
        // Lowering the limit closes nothing by itself; the next tap that opens a tile does.
        m_maxOpened = maxOpened;
        emit maxOpenedChanged();
    }
}

ExpandedTileController *ExpandedTileListState::controllerAt(int index) const {
    return index >= 0 && index < itemCount() ? m_controllers[index] : nullptr;
}

void ExpandedTileListState::tileTapped(int index) {
    ExpandedTileController *tapped = controllerAt(index);
    if (tapped == nullptr) {
        return;
    }
    m_opened.removeAll(nullptr);
    if (tapped->isExpanded()) {
        // Make room: with one allowed, the tile that was open closes.
        while (m_opened.size() >= m_maxOpened) {
            QPointer<ExpandedTileController> oldest = m_opened.takeFirst();
            // The tapped tile may be queued already, and collapsing it would undo the tap.
            if (oldest && oldest != tapped) {
                oldest->collapse();
            }
        }
        m_opened.removeAll(tapped);
        m_opened.push_back(tapped);
    } else {
        m_opened.removeAll(tapped);
    }
    emit openedChanged();
}

} // namespace kinu
