/*
 * Answers a network GET from the file cache. A relay looks the URL up and reports a path or an
 * error; the reply then opens the file and announces headers, progress, data and end in one go,
 * since the whole body is already on disk. Later reads come straight from that file. Success,
 * failure and abort each finish the reply, and isFinished() keeps a second ending out.
 */
#include "kinu_media/cached_file_reply.h"

#include "kinu_media/file_cache_relay.h"

#include <QtCore/QTimer>

namespace kinu::media {

CachedFileReply::CachedFileReply(QPointer<FileCache> cache, const QNetworkRequest &request,
                                 QObject *parent)
    : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered, so QIODevice holds no bytes of its own that bytesAvailable() would have to
    // account for beside the file's.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    auto *relay = new FileCacheRelay(std::move(cache), request.url().toString());
    // Queued, so the answer arrives through the event loop, after the caller has had the chance to
    // connect to the reply.
    connect(relay, &FileCacheRelay::located, this, &CachedFileReply::onLocated,
            Qt::QueuedConnection);
    relay->start();
}

void CachedFileReply::onLocated(const QString &path, const QString &error) {
    // An abort may have finished the reply while the lookup was still under way.
    if (isFinished()) {
        return;
    }
    if (!error.isEmpty()) {
        failWith(ContentNotFoundError, error);
        return;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        failWith(ContentAccessDenied, m_file.errorString());
        return;
    }
    const qint64 size = m_file.size();
    setHeader(QNetworkRequest::ContentLengthHeader, size);
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArrayLiteral("OK"));
    emit metaDataChanged();
    emit downloadProgress(size, size);
    emit readyRead();
    setFinished(true);
    emit finished();
}

void CachedFileReply::failWith(NetworkError code, const QString &message) {
    setError(code, message);
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}

void CachedFileReply::abort() {
    if (isFinished()) {
        return;
    }
    m_file.close();
    failWith(OperationCanceledError, QStringLiteral("cancelled"));
}

qint64 CachedFileReply::bytesAvailable() const {
    return QNetworkReply::bytesAvailable() + (m_file.isOpen() ? m_file.bytesAvailable() : 0);
}

qint64 CachedFileReply::readData(char *data, qint64 maxSize) {
    if (!m_file.isOpen()) {
        // 0 means nothing yet, as the lookup is still running; -1 means no data will come.
        return isFinished() ? -1 : 0;
    }
    const qint64 read = m_file.read(data, maxSize);
    return read == 0 && m_file.atEnd() ? -1 : read;
}

} // namespace kinu::media
