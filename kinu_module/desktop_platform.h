#pragma once

#include <services/platform.h>

#include <QtCore/QPointer>
#include <QtGui/QWindow>

namespace kinu {

class StdioHostChannel;

// The desktop platform: dismissing the module's view tells a stdio host
// {"method":"dismiss"}, closes the window and ends the process with status 0.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(StdioHostChannel *stdioHost = nullptr)
        : m_stdioHost(stdioHost) {}

    void setWindow(QWindow *window) { m_window = window; }
    // Once only: the module is on its way out after the first.
    void dismiss() override;
    bool dismissed() const { return m_dismissed; }

private:
    StdioHostChannel *m_stdioHost;
    QPointer<QWindow> m_window;
    bool m_dismissed = false;
};

} // namespace kinu
