#pragma once

#include <QtCore/QElapsedTimer>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <atomic>

namespace kinu::bench {

// The longest time between two swapped frames of a window while recording, in
// milliseconds. Swaps are reported on the render thread.
class FrameGaps {
public:
    explicit FrameGaps(QQuickWindow *window) {
        m_clock.start();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                const qint64 now = m_clock.nsecsElapsed();
                const qint64 last = m_last.exchange(now);
                if (m_recording && last > 0) {
                    qint64 longest = m_longest.load();
                    while (now - last > longest &&
                           !m_longest.compare_exchange_weak(longest, now - last)) {
                    }
                }
            },
            Qt::DirectConnection);
    }
    void start() {
        m_longest = 0;
        m_recording = true;
    }
    double stop() {
        m_recording = false;
        // A gap still open when recording ends counts too.
        return static_cast<double>(
                   std::max(m_longest.load(), m_clock.nsecsElapsed() - m_last.load())) /
               1e6;
    }

private:
    QElapsedTimer m_clock;
    std::atomic<qint64> m_last{0};
    std::atomic<qint64> m_longest{0};
    std::atomic<bool> m_recording{false};
};

} // namespace kinu::bench
