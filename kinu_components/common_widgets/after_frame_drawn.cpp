#include "common_widgets/after_frame_drawn.h"

#include <QtCore/QTimer>
#include <QtQuick/QQuickWindow>

#include <memory>

namespace kinu {

void afterFrameDrawn(QQuickWindow *window, QObject *context, std::function<void()> then) {
    auto swaps = std::make_shared<QMetaObject::Connection>();
    // Swaps are reported on the render thread; `then` runs on the context's. Swaps queued
    // before the first one is handled find the connection gone and `then` taken.
    *swaps = QObject::connect(
        window, &QQuickWindow::frameSwapped, context,
        [swaps, context, then = std::move(then)]() mutable {
            QObject::disconnect(*swaps);
            if (then) {
                QTimer::singleShot(0, context, std::exchange(then, nullptr));
            }
        },
        Qt::QueuedConnection);
    window->update();
}

} // namespace kinu
