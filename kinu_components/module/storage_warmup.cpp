/*
 * Holds back the opening of two stores until the module is attached and a window is set, in
 * whichever order these come, since both paths end in follow().
 */
#include "module/storage_warmup.h"

#include "common_widgets/after_frame_drawn.h"
#include "companion/module_handle.h"
#include "persistence/offline/offline_store_provider.h"

#include <kinu_media/file_cache_provider.h>

namespace kinu {

void StorageWarmup::setWindow(QQuickWindow *window) {
    if (window == m_window) {
        return;
    }
    m_window = window;
    emit windowChanged();
    follow();
}

void StorageWarmup::attached(ModuleHandle &) {
    follow();
}

void StorageWarmup::follow() {
    if (m_done || m_waiting || !m_window || module() == nullptr) {
        return;
    }
    // Set before the request, so a second call to follow() does not queue another open().
    m_waiting = true;
    afterFrameDrawn(m_window, this, [this] { open(); });
}

void StorageWarmup::open() {
    if (m_done || module() == nullptr) {
        return;
    }
    state::Container &container = module()->container();
    container.read(fileCacheProvider)->openFolder();
    container.read(offlineStoreProvider)->database();
    // Set only after both calls have returned.
    m_done = true;
    emit doneChanged();
}

} // namespace kinu
