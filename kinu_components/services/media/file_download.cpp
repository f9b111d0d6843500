/*
 * Downloads one http(s) address into a temporary file and reports its growth through a
 * DownloadFeed, so that readers can follow the file before it is complete. start() opens the file
 * and sends the request, onReadyRead() appends each chunk, and onFinished() decides whether the
 * result is whole. m_done marks the end: it is set on success, failure and abort(), and the
 * reply's handlers do nothing after it. Success and fail() emit finished(), while abort() and the
 * destructor end only the feed.
 */
#include "file_download.h"

#include "services/media/atomic_file.h"

#include <QtCore/QMetaEnum>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace kinu::media {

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
    // A second start() is ignored while a request runs and after the download has ended, so one
    // object makes at most one request.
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
        fail(QStringLiteral("cannot write the cache file: %1").arg(m_file.errorString()));
        return;
    }
    QNetworkRequest request(m_url);
    // Qt counts this in milliseconds without any data moving, so a long download that keeps
    // receiving is not cut off.
    request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onFinished);
}

void FileDownload::abort() {
    // The owner asked for this end, so finished() is not emitted; readers of the feed are still
    // told that no more bytes will come.
    m_done = true;
    cleanUp();
    m_feed->finish(false);
}

void FileDownload::onReadyRead() {
    if (m_done) {
        return;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        // An error page is not the file; finished() reports it.
        m_reply->readAll();
        return;
    }
    // The expected size goes to the feed once, ahead of the first bytes. A reply without a
    // Content-Length leaves it unset.
    if (!m_announced) {
        m_announced = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            m_feed->setExpectedSize(length.toLongLong());
        }
    }
    const QByteArray chunk = m_reply->readAll();
    // Checked before writing, so the file never exceeds the limit: with maxBytes 1000 and 900
    // written, a chunk of 100 passes and one of 101 fails. A limit of 0 or less means none.
    if (m_limits.maxBytes > 0 && m_written + chunk.size() > m_limits.maxBytes) {
        fail(QStringLiteral("larger than the cache (%1 bytes)").arg(m_limits.maxBytes));
        return;
    }
    if (m_file.write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write the cache file: %1").arg(m_file.errorString()));
        return;
    }
    // Counted and announced only after the write succeeded, so the feed never promises bytes that
    // are not in the file.
    m_written += chunk.size();
    if (!chunk.isEmpty()) {
        m_feed->addBytes(chunk.size());
    }
}

void FileDownload::onFinished() {
    if (m_done) {
        return;
    }
    // Takes whatever is still unread in the reply. This may itself fail the download, hence the
    // second look at m_done.
    onReadyRead();
    if (m_done) {
        return;
    }
    // Tested before the reply's error, since Qt also reports an HTTP error status as a network
    // error and the number says more.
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
    // A connection that closed early can look like a normal end; 700 bytes written of an announced
    // 1000 is a failure. Without an announced length there is nothing to compare.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_written) {
        fail(QStringLiteral("download cut short (%1): %2 of %3 bytes")
                 .arg(m_url.path())
                 .arg(m_written)
                 .arg(length.toLongLong()));
        return;
    }
    // Synced while the file is still open, and before the feed or the owner hears of success.
    if (!syncFile(m_file)) {
        fail(QStringLiteral("cannot write the cache file: %1").arg(m_file.errorString()));
        return;
    }
    m_file.close();
    m_done = true;
    m_reply->deleteLater();
    m_reply = nullptr;
    m_feed->finish(true);
    emit finished(true, QString());
}

// The signal comes last, when the reply is let go, the file closed and the feed ended, so a
// listener finds the download settled.
void FileDownload::fail(const QString &reason) {
    m_done = true;
    cleanUp();
    m_feed->finish(false);
    emit finished(false, reason);
}

void FileDownload::cleanUp() {
    if (m_reply != nullptr) {
        // Cleared first and disconnected before abort(), because QNetworkReply::abort() emits
        // finished() at once and would run onFinished() in the middle of the clean-up. The
        // destructor depends on this, as it does not set m_done.
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        if (reply->isRunning()) {
            reply->abort();
        }
        reply->deleteLater();
    }
    // Closed before the removal below, since some platforms refuse to delete an open file.
    if (m_file.isOpen()) {
        m_file.close();
    }
    if (!m_keepFile) {
        QFile::remove(m_temporaryPath);
    }
}

} // namespace kinu::media
