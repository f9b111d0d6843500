/*
 * Hooks the window's frameSwapped signal for two separate purposes: a trace mark at the first
 * swap, and a probe object that ends the program once a frame has been shown. The probe is made
 * just when an environment variable asks for it. If both variables are set, the exit on the first
 * frame wins and no picture is saved.
 */
#include "first_frame_probe.h"

#include "startup_trace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <cstdio>
#include <utility>

namespace kinu {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB", dropping the six characters of the label and trimming leaves
        // "1234 kB", whose first word gives 1234.
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    return -1;
}

void FirstFrameProbe::installIfRequested(QQuickWindow *window) {
    const QString shot = qEnvironmentVariable("KINU_SCREENSHOT");
    const bool exitOnFirst = qEnvironmentVariableIntValue("KINU_FIRST_FRAME_EXIT") == 1;
    if (window != nullptr && startupTrace::enabled()) {
        // Connected directly, so the mark is made on the thread that swapped the frame, at that
        // moment, and not when the main thread gets round to it.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                static bool first = true;
                if (std::exchange(first, false)) {
                    startupTrace::mark("first frame swapped");
                }
            },
            Qt::DirectConnection);
    }
    if (window != nullptr && (!shot.isEmpty() || exitOnFirst)) {
        new FirstFrameProbe(window, shot, exitOnFirst);
    }
}

FirstFrameProbe::FirstFrameProbe(QQuickWindow *window, QString screenshot, bool exitOnFirstFrame)
    : QObject(window)
    , m_window(window)
    , m_screenshot(std::move(screenshot))
    , m_exitOnFirstFrame(exitOnFirstFrame) {
    // The signal may come from the render thread; queueing brings onFrame to the probe's own
    // thread. Several calls can queue up, hence the m_seen check there.
    connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameProbe::onFrame,
            Qt::QueuedConnection);
}

void FirstFrameProbe::onFrame() {
    if (m_seen) {
        return;
    }
    m_seen = true;
    if (m_exitOnFirstFrame) {
        std::fprintf(stderr, "first-frame rss_kb=%ld\n", residentKiB());
        std::fflush(stderr);
        QCoreApplication::exit(0);
        return;
    }
    // Give the first page time to load its content before the picture.
    QTimer::singleShot(2500, this, [this] {
        if (m_window) {
            QDir().mkpath(QFileInfo(m_screenshot).absolutePath());
            const bool saved = m_window->grabWindow().save(m_screenshot);
            if (!saved) {
                std::fprintf(stderr, "kinu_module: could not save %s\n", qPrintable(m_screenshot));
            }
        }
        QCoreApplication::exit(0);
    });
}

} // namespace kinu
