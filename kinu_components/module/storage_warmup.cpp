#include "module/storage_warmup.h"

#include "companion/module_handle.h"
#include "persistence/offline/offline_store_provider.h"

#include <kinu_media/file_cache_provider.h>

#include <QtCore/QTimer>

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
    if (m_done || m_swaps || !m_window || module() == nullptr) {
        return;
    }
    // Swaps are reported on the render thread; the opening runs on this one.
    m_swaps = connect(m_window, &QQuickWindow::frameSwapped, this, &StorageWarmup::onFirstFrame,
                      Qt::QueuedConnection);
    m_window->update();
}

void StorageWarmup::onFirstFrame() {
    disconnect(m_swaps);
    // Behind what the first frame has queued (input, a host's own reaction to the frame).
    QTimer::singleShot(0, this, &StorageWarmup::open);
}

void StorageWarmup::open() {
    if (m_done || module() == nullptr) {
        return;
    }
    state::Container &container = module()->container();
    container.read(fileCacheProvider)->openFolder();
    container.read(offlineStoreProvider)->database();
    m_done = true;
    emit doneChanged();
}

} // namespace kinu
