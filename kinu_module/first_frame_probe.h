#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>

namespace kinu {

// Desktop helpers for the demo and the start-up benchmarks, switched on by
// environment variables:
//   KINU_SCREENSHOT=FILE     after the first page has settled, save a PNG of
//                            the window to FILE and quit;
//   KINU_FIRST_FRAME_EXIT=1  on the first frame, print "first-frame rss_kb=N"
//                            to stderr and quit.
class FirstFrameProbe : public QObject {
    Q_OBJECT

public:
    static void installIfRequested(QQuickWindow *window);

private:
    FirstFrameProbe(QQuickWindow *window, QString screenshot, bool exitOnFirstFrame);
    void onFrame();

    QPointer<QQuickWindow> m_window;
    QString m_screenshot;
    bool m_exitOnFirstFrame;
    bool m_seen = false;
};

// Resident memory of this process in KiB (Linux), or -1.
long residentKiB();

} // namespace kinu
