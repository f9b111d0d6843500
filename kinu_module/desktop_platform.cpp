#include "desktop_platform.h"

#include <services/stdio_host_channel.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <utility>

namespace kinu {

void DesktopPlatform::dismiss() {
    if (std::exchange(m_dismissed, true)) {
        return;
    }
    if (m_stdioHost != nullptr) {
        m_stdioHost->notify(QStringLiteral("dismiss"));
    }
    if (m_window) {
        m_window->close();
    }
    // Let the lines already written reach the host before the process ends.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

} // namespace kinu
