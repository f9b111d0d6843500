#include "kinu_media/file_download.h"

#include "kinu_media/atomic_file.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMetaEnum>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace kinu::media {

namespace {

// Writes all of `bytes` to the open `file`: 0, or the error of the write that failed. A disk
// that fills up takes part of a write and refuses the rest: the error is that of the refusal
// (QFile reports such a short write with no error at all).
int writeAll(QFile &file, const QByteArray &bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.handle(), bytes.constData() + done,
                                  static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        done += n;
    }
    return 0;
}

// What a failed write of the file at `path` tells the log: the cache's folder and the reason.
QString writeFailureOf(const QString &path, int error) {
    const QString reason = error == ENOSPC
                               ? QStringLiteral("no space left on the device")
                               : QString::fromStdString(std::generic_category().message(error));
    return QStringLiteral("cannot write the cache file in %1: %2")
        .arg(QFileInfo(path).absolutePath(), reason);
}

// The first `count` bytes of the file at `path`; fewer when it cannot be read. Any thread.
QByteArray readStart(const QString &path, qint64 count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    return file.read(count);
}

} // namespace

FileDownload::FileDownload(QNetworkAccessManager *network, QUrl url, QString temporaryPath,
                           Limits limits, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_url(std::move(url))
    , m_temporaryPath(std::move(temporaryPath))
    , m_limits(limits)
    , m_file(m_temporaryPath)
    , m_feed(std::make_shared<DownloadFeed>(m_temporaryPath)) {}

FileDownload::~FileDownload() {
    cleanUp();
    m_feed->finish(false);
}

void FileDownload::start() {
    if (m_reply != nullptr || m_done) {
        return;
    }
    const QString scheme = m_url.scheme();
    if (!m_url.isValid() || m_url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(QStringLiteral("not an http(s) address"));
        return;
    }
    if (!m_network) {
        fail(QStringLiteral("the network is not available"));
        return;
    }
    // Unbuffered: what is written is at once there for readers of the growing file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const int error = errno;
        // Nothing on disk yet: held in memory from the start, if it fits.
        keepInMemory({}, writeFailureOf(m_temporaryPath, error));
        if (m_done) {
            return;
        }
    }
    QNetworkRequest request(m_url);
    request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onFinished);
}

void FileDownload::abort() {
    m_done = true;
    cleanUp();
    m_feed->finish(false);
}

void FileDownload::onReadyRead() {
    if (!m_writeQueued) {
        writeSlice();
    }
}

void FileDownload::onFinished() {
    if (m_done) {
        return;
    }
    m_replyFinished = true;
    if (m_reply->error() != QNetworkReply::NoError) {
        // A failed transfer ends now: what it still holds is not the file, and an aborted reply
        // can no longer be read.
        complete();
        return;
    }
    if (!m_writeQueued) {
        writeSlice();
    }
}

// Writes at most kWriteSlice bytes of what has arrived and comes back for the rest a turn later:
// over a fast link a whole video is there at once, and writing it in one go would hold the UI
// thread (and the window's frames) for tens of milliseconds.
void FileDownload::writeSlice() {
    m_writeQueued = false;
    if (m_done) {
        return;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        // An error page is not the file; complete() reports it.
        m_reply->readAll();
        if (m_replyFinished) {
            complete();
        }
        return;
    }
    if (!m_announced) {
        m_announced = true;
        if (announcedSize() >= 0) {
            m_feed->setExpectedSize(announcedSize());
        }
    }
    const QByteArray chunk = m_reply->read(kWriteSlice);
    if (m_limits.maxBytes > 0 && m_written + chunk.size() > m_limits.maxBytes) {
        fail(QStringLiteral("larger than the cache (%1 bytes)").arg(m_limits.maxBytes));
        return;
    }
    if (!m_inMemory && !chunk.isEmpty()) {
        if (const int error = writeAll(m_file, chunk); error != 0) {
            keepInMemory(chunk, writeFailureOf(m_temporaryPath, error));
            return;
        }
    }
    stored(chunk);
}

void FileDownload::stored(const QByteArray &chunk) {
    if (m_inMemory && m_written + chunk.size() > m_limits.memoryBytes) {
        fail(QStringLiteral("%1; larger than what may be kept in memory (%2 bytes)")
                 .arg(m_writeFailure)
                 .arg(m_limits.memoryBytes));
        return;
    }
    m_written += chunk.size();
    m_checksum.add(chunk.constData(), chunk.size());
    if (m_reply->bytesAvailable() > 0 || m_replyFinished) {
        // The rest, or the end, a turn later (dropped if this download is deleted first).
        m_writeQueued = true;
        QMetaObject::invokeMethod(this, &FileDownload::writeNext, Qt::QueuedConnection);
    }
    // Last: a reader told of the bytes may stop this download.
    if (chunk.isEmpty()) {
        return;
    }
    if (m_inMemory) {
        m_feed->addMemoryBytes(chunk);
    } else {
        m_feed->addBytes(chunk.size());
    }
}

void FileDownload::keepInMemory(QByteArray unwritten, const QString &reason) {
    m_writeFailure = reason;
    const qint64 size = announcedSize() >= 0 ? announcedSize() : m_written + unwritten.size();
    if (size > m_limits.memoryBytes) {
        fail(m_limits.memoryBytes > 0
                 ? QStringLiteral("%1; larger than what may be kept in memory (%2 bytes)")
                       .arg(reason)
                       .arg(m_limits.memoryBytes)
                 : reason);
        return;
    }
    if (m_written == 0) {
        onReadBack({}, std::move(unwritten));
        return;
    }
    // The bytes on disk are read back on a thread of their own (megabytes, on a disk that is
    // busy when full); what arrives meanwhile waits in the reply.
    m_writeQueued = true;
    auto bytes = std::make_shared<QByteArray>();
    QThread *reader = QThread::create(
        [bytes, path = m_temporaryPath, count = m_written] { *bytes = readStart(path, count); });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, this,
            [this, bytes, unwritten = std::move(unwritten)]() mutable {
                onReadBack(*bytes, std::move(unwritten));
            });
    reader->start();
}

void FileDownload::onReadBack(const QByteArray &bytes, QByteArray unwritten) {
    if (m_done) {
        return;
    }
    if (bytes.size() != m_written) {
        fail(QStringLiteral("%1; the part written could not be read back").arg(m_writeFailure));
        return;
    }
    m_inMemory = true;
    m_feed->keepInMemory(bytes, announcedSize());
    // The room the file took is given back (once its readers let go of it).
    if (m_file.isOpen()) {
        m_file.close();
    }
    QFile::remove(m_temporaryPath);
    m_writeQueued = false;
    // Nothing is unwritten when the file could not even be made: the transfer has not begun.
    if (!unwritten.isEmpty()) {
        stored(unwritten);
    }
}

qint64 FileDownload::announcedSize() const {
    if (m_reply == nullptr) {
        return -1;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

void FileDownload::writeNext() {
    if (m_done) {
        return;
    }
    if (m_reply->bytesAvailable() > 0 || !m_replyFinished) {
        writeSlice();
    } else {
        m_writeQueued = false;
        complete();
    }
}

void FileDownload::complete() {
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        fail(QStringLiteral("download failed (%1): HTTP %2").arg(m_url.path()).arg(status.toInt()));
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError || !status.isValid()) {
        // The error's name, not its text: the text carries the whole URL, query included.
        fail(QStringLiteral("download failed (%1): %2")
                 .arg(m_url.path(),
                      QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                              .valueToKey(m_reply->error()))));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_written) {
        fail(QStringLiteral("download cut short (%1): %2 of %3 bytes")
                 .arg(m_url.path())
                 .arg(m_written)
                 .arg(length.toLongLong()));
        return;
    }
    if (m_inMemory) {
        onSynced(true);
        return;
    }
    if (!m_file.flush()) {
        fail(QStringLiteral("cannot write the cache file: %1").arg(m_file.errorString()));
        return;
    }
    // Synced on a thread of its own, through a descriptor of its own: on a busy disk syncing
    // megabytes takes tens of milliseconds, which the UI thread does not wait for.
    const int handle = duplicateHandle(m_file);
    auto synced = std::make_shared<std::atomic<bool>>(false);
    QThread *sync = QThread::create([handle, synced] { *synced = syncAndClose(handle); });
    connect(sync, &QThread::finished, sync, &QObject::deleteLater);
    connect(sync, &QThread::finished, this, [this, synced] { onSynced(*synced); });
    sync->start();
}

void FileDownload::onSynced(bool synced) {
    if (m_done) {
        return;
    }
    if (!synced) {
        fail(QStringLiteral("cannot write the cache file: the file could not be synced"));
        return;
    }
    m_file.close();
    m_done = true;
    m_reply->deleteLater();
    m_reply = nullptr;
    m_feed->finish(true);
    emit finished(true, QString());
}

void FileDownload::fail(const QString &reason) {
    m_done = true;
    cleanUp();
    m_feed->finish(false);
    emit finished(false, reason);
}

void FileDownload::cleanUp() {
    if (m_reply != nullptr) {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        if (reply->isRunning()) {
            reply->abort();
        }
        reply->deleteLater();
    }
    if (m_file.isOpen()) {
        m_file.close();
    }
    if (!m_keepFile) {
        QFile::remove(m_temporaryPath);
    }
}

} // namespace kinu::media
