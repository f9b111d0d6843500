/*
 * Keeps one progress record under a mutex. addBytes() and finish() change it, then wake the
 * readers blocked in waitBeyond() and emit a signal. Both happen after the lock is released, so a
 * slot may call progress() without deadlocking.
 */
#include "download_feed.h"

namespace kinu::media {

DownloadFeed::DownloadFeed(QString temporaryPath, QObject *parent)
    : QObject(parent)
    , m_temporaryPath(std::move(temporaryPath)) {}

void DownloadFeed::setExpectedSize(qint64 size) {
    std::lock_guard lock(m_mutex);
    m_progress.expected = size;
}

void DownloadFeed::addBytes(qint64 count) {
    {
        std::lock_guard lock(m_mutex);
        m_progress.available += count;
    }
    m_changed.notify_all();
    emit progressed();
}

void DownloadFeed::finish(bool ok) {
    {
        std::lock_guard lock(m_mutex);
        // Only the first outcome counts: a later call neither changes the state nor emits ended()
        // again.
        if (m_progress.state != State::Running) {
            return;
        }
        m_progress.state = ok ? State::Complete : State::Failed;
        if (ok) {
            // The real size replaces the announced one: 900 bytes written after 1000 were
            // announced gives 900.
            m_progress.expected = m_progress.available;
        }
    }
    m_changed.notify_all();
    emit ended(ok);
}

DownloadFeed::Progress DownloadFeed::progress() const {
    std::lock_guard lock(m_mutex);
    return m_progress;
}

DownloadFeed::Progress DownloadFeed::waitBeyond(qint64 offset,
                                                const std::atomic<bool> &stop) const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return stop || m_progress.available > offset || m_progress.state != State::Running;
    });
    return m_progress;
}

void DownloadFeed::wakeReaders() const {
    // Taken so that a reader between its check and its wait does not miss the wake-up.
    { std::lock_guard lock(m_mutex); }
    m_changed.notify_all();
}

} // namespace kinu::media
