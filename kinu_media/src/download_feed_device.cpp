#include "kinu_media/download_feed_device.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kinu::media {

namespace {

quint64 bigEndian(const unsigned char *bytes, int count) {
    quint64 value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

} // namespace

DownloadFeedDevice::DownloadFeedDevice(std::shared_ptr<DownloadFeed> feed, QObject *parent)
    : DownloadFeedDevice(
          feed, ::open(QFile::encodeName(feed->temporaryPath()).constData(), O_RDONLY | O_CLOEXEC),
          parent) {}

DownloadFeedDevice::DownloadFeedDevice(std::shared_ptr<DownloadFeed> feed, int fd, QObject *parent)
    : QIODevice(parent)
    , m_feed(std::move(feed))
    , m_fd(fd) {
    if (m_fd >= 0 || m_feed->inMemory()) {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
}

DownloadFeedDevice *DownloadFeedDevice::reopened(QObject *parent) const {
    auto *device =
        new DownloadFeedDevice(m_feed, m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1, parent);
    device->m_nextBox = m_nextBox;
    device->m_indexEnd = m_indexEnd;
    device->m_indexLate = m_indexLate;
    return device;
}

DownloadFeedDevice::~DownloadFeedDevice() {
    interrupt();
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    // The feed belongs to the download's thread. A reader let go on a player's thread hands its
    // share back there, so that the feed is never deleted on a thread not its own.
    QCoreApplication *app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() != m_feed->thread() &&
        m_feed->thread() == app->thread()) {
        QMetaObject::invokeMethod(
            app, [feed = std::move(m_feed)]() mutable { feed.reset(); }, Qt::QueuedConnection);
    }
}

qint64 DownloadFeedDevice::size() const {
    const DownloadFeed::Progress progress = m_feed->progress();
    return progress.expected >= 0 ? progress.expected : progress.available;
}

void DownloadFeedDevice::interrupt() {
    m_interrupted = true;
    m_feed->wakeReaders();
}

bool DownloadFeedDevice::indexReady() {
    const DownloadFeed::Progress progress = m_feed->progress();
    if ((m_fd < 0 && !m_feed->inMemory()) || progress.state == DownloadFeed::State::Failed) {
        return false;
    }
    if (progress.state == DownloadFeed::State::Complete) {
        return true;
    }
    if (progress.expected < 0 || m_indexLate) {
        return false;
    }
    // Top-level boxes: a 32-bit size (1: a 64-bit size follows the type; 0: up to the end)
    // and a four-letter type. The index is found when it comes before the media data.
    while (m_indexEnd < 0 && m_nextBox + 8 <= progress.available) {
        unsigned char header[16];
        if (readAt(m_nextBox, reinterpret_cast<char *>(header), 8) != 8) {
            return false;
        }
        quint64 boxSize = bigEndian(header, 4);
        const QByteArray type(reinterpret_cast<const char *>(header + 4), 4);
        qint64 headerSize = 8;
        if (boxSize == 1) {
            if (m_nextBox + 16 > progress.available) {
                break;
            }
            if (readAt(m_nextBox + 8, reinterpret_cast<char *>(header + 8), 8) != 8) {
                return false;
            }
            boxSize = bigEndian(header + 8, 8);
            headerSize = 16;
        }
        if (m_nextBox == 0 && type != "ftyp") {
            m_indexLate = true; // no MP4: the player gets it once complete
            return false;
        }
        if (type == "moov") {
            m_indexEnd = boxSize == 0 ? progress.expected : m_nextBox + qint64(boxSize);
            break;
        }
        if (type == "mdat" || boxSize == 0 || boxSize < quint64(headerSize)) {
            m_indexLate = true;
            return false;
        }
        m_nextBox += qint64(boxSize);
    }
    return m_indexEnd >= 0 &&
           progress.available >= std::min(progress.expected, m_indexEnd + kOpeningMargin);
}

qint64 DownloadFeedDevice::readData(char *data, qint64 maxSize) {
    const qint64 offset = pos();
    // Waiting for bytes on the thread that runs the download would never see them come.
    const bool mayWait = QThread::currentThread() != m_feed->thread();
    for (;;) {
        const DownloadFeed::Progress progress =
            mayWait ? m_feed->waitBeyond(offset, m_interrupted) : m_feed->progress();
        if (m_interrupted) {
            return -1;
        }
        if (offset < progress.available) {
            return readAt(offset, data, std::min(maxSize, progress.available - offset));
        }
        if (progress.state == DownloadFeed::State::Failed) {
            return -1;
        }
        if (progress.state == DownloadFeed::State::Complete || !mayWait) {
            return 0;
        }
    }
}

qint64 DownloadFeedDevice::readAt(qint64 offset, char *data, qint64 length) const {
    // The same bytes as on disk, for those that were written there.
    if (const qint64 copied = m_feed->readMemory(offset, data, length); copied >= 0) {
        return copied;
    }
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, data + done, static_cast<size_t>(length - done),
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return done > 0 ? done : (n == 0 ? 0 : -1);
        }
        done += n;
    }
    return done;
}

} // namespace kinu::media
