/*
 * Shares the progress of a download between the side that receives bytes and the readers waiting
 * for them. One mutex guards the counts, the state and the optional memory buffer. Adding bytes or
 * finishing changes these under the lock, then wakes the readers and emits a signal. Readers learn
 * from waitBeyond() or progress() how far they may read, then take the bytes from memory or from
 * the temporary file.
 */
#include "kinu_media/download_feed.h"

#include <algorithm>
#include <cstring>

namespace kinu::media {

DownloadFeed::DownloadFeed(QString temporaryPath, QObject *parent)
    : QObject(parent)
    , m_temporaryPath(std::move(temporaryPath)) {}

void DownloadFeed::setExpectedSize(qint64 size) {
    std::lock_guard lock(m_mutex);
    m_progress.expected = size;
}

// Call it once the bytes can be read from the file: readers take everything below `available` as
// present.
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
        // The first ending stands; a later one changes nothing and emits nothing.
        if (m_progress.state != State::Running) {
            return;
        }
        m_progress.state = ok ? State::Complete : State::Failed;
        if (ok) {
            // The real count replaces the announced size, which may have been unknown.
            m_progress.expected = m_progress.available;
        }
    }
    m_changed.notify_all();
    // Emitted without the lock, since a directly connected slot that calls progress() would
    // otherwise lock the mutex twice.
    emit ended(ok);
}

void DownloadFeed::keepInMemory(QByteArray bytes, qint64 expected) {
    {
        std::lock_guard lock(m_mutex);
        // `available` is left as it is, so `bytes` must hold what has been counted so far.
        m_memory = std::move(bytes);
        // Room for all of it at once: readers copy under the lock, which a growing buffer
        // would hold for every move of its bytes.
        if (expected > m_memory.size()) {
            m_memory.reserve(expected);
        }
        m_inMemory = true;
    }
    m_changed.notify_all();
}

void DownloadFeed::addMemoryBytes(const QByteArray &bytes) {
    {
        std::lock_guard lock(m_mutex);
        m_memory.append(bytes);
        m_progress.available += bytes.size();
    }
    m_changed.notify_all();
    emit progressed();
}

bool DownloadFeed::inMemory() const {
    std::lock_guard lock(m_mutex);
    return m_inMemory;
}

qint64 DownloadFeed::readMemory(qint64 offset, char *data, qint64 length) const {
    std::lock_guard lock(m_mutex);
    if (!m_inMemory) {
        // Tells "not kept in memory" apart from 0, "no bytes at this offset", so the caller can
        // turn to the file.
        return -1;
    }
    // With 100 bytes held, 32 asked for at offset 90 give 10; at offset 120 the difference of -20
    // is clamped to 0.
    const qint64 count = std::clamp<qint64>(m_memory.size() - offset, 0, length);
    if (count > 0) {
        std::memcpy(data, m_memory.constData() + offset, static_cast<std::size_t>(count));
    }
    return count;
}

DownloadFeed::Progress DownloadFeed::progress() const {
    std::lock_guard lock(m_mutex);
    return m_progress;
}

DownloadFeed::Progress DownloadFeed::waitBeyond(qint64 offset,
                                                const std::atomic<bool> &stop) const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        // A return does not promise new bytes: a stop or an ended download also ends the wait, so
        // the caller must check the result.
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
