#include "graphics_warm_up.h"

#include "startup_trace.h"

#include <QtGui/QOpenGLContext>
#include <QtQuick/QQuickWindow>

namespace kinu {

GraphicsWarmUp::GraphicsWarmUp() {
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL) {
        return;
    }
    m_worker = std::jthread([] {
        // A context needs no surface to be made; making it loads and sets up the driver.
        QOpenGLContext context;
        context.create();
        startupTrace::mark("  graphics driver loaded (worker thread)");
    });
}

} // namespace kinu
