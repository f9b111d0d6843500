#pragma once

#include "kinu_media/download_feed.h"
#include "kinu_media/file_checksum.h"

#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace kinu::media {

// One GET of a URL streamed into a temporary file, for the file cache: the body goes to disk as
// it arrives (never held in memory), with a transfer time-out, a size cap, no redirect to a less
// safe scheme and TLS errors never ignored. On success the temporary file is complete and synced
// to disk, ready to be renamed into place; on failure or abort it is removed. Its feed tells
// readers of the growing file how far it has come. The checksum of the bytes is made as they are
// written.
//
// When the file cannot be written (a full disk), the download goes on in memory, if the file
// fits in `memoryBytes`: the bytes already on disk are read back (on a thread of its own), the
// temporary file is removed, and the feed holds the file from then on (inMemory()); it then ends
// with the file in the feed alone.
class FileDownload : public QObject {
    Q_OBJECT

public:
    struct Limits {
        std::chrono::milliseconds transferTimeout{60000};
        qint64 maxBytes = 0;
        // The most a download that cannot be written may hold in memory instead (0: none).
        qint64 memoryBytes = 0;
    };

    // `network` must outlive the download (the module's manager outlives every request).
    FileDownload(QNetworkAccessManager *network, QUrl url, QString temporaryPath, Limits limits,
                 QObject *parent = nullptr);
    ~FileDownload() override;

    void start();
    // Stops without reporting; the temporary file is removed.
    void abort();

    const QUrl &url() const { return m_url; }
    const QString &temporaryPath() const { return m_temporaryPath; }
    qint64 size() const { return m_written; }
    // The checksum of the bytes so far (of the whole file once finished).
    quint64 checksum() const { return m_checksum.value(); }
    // Whether the file is held in memory by the feed, not on disk; why it could not be written.
    bool inMemory() const { return m_inMemory; }
    const QString &writeFailure() const { return m_writeFailure; }
    const std::shared_ptr<DownloadFeed> &feed() const { return m_feed; }
    // After a success, the caller takes the file: it is no longer removed on destruction.
    void releaseFile() { m_keepFile = true; }

signals:
    // Once, unless aborted. `reason` says what went wrong (never a header or a query value).
    void finished(bool ok, const QString &reason);

private:
    // The most written to the file in one turn of the event loop.
    static constexpr qint64 kWriteSlice = 256 * 1024;

    void onReadyRead();
    void onFinished();
    void writeSlice();
    // `chunk` is stored (on disk, or in memory): counted, told to the readers, and the rest
    // asked for.
    void stored(const QByteArray &chunk);
    void writeNext();
    // The file could not be written (`reason`): goes on in memory, starting with `unwritten`,
    // or fails when the file does not fit there.
    void keepInMemory(QByteArray unwritten, const QString &reason);
    void onReadBack(const QByteArray &bytes, QByteArray unwritten);
    // The size the server announced, or -1.
    qint64 announcedSize() const;
    // Once the whole reply is written: checks it and has the file synced, or fails.
    void complete();
    void onSynced(bool synced);
    void fail(const QString &reason);
    void cleanUp();

    QPointer<QNetworkAccessManager> m_network;
    QUrl m_url;
    QString m_temporaryPath;
    Limits m_limits;
    QFile m_file;
    std::shared_ptr<DownloadFeed> m_feed;
    QNetworkReply *m_reply = nullptr;
    qint64 m_written = 0;
    FileChecksum m_checksum;
    bool m_inMemory = false;
    QString m_writeFailure;
    bool m_done = false;
    bool m_announced = false;
    bool m_replyFinished = false;
    // A writeNext() is on its way.
    bool m_writeQueued = false;
    bool m_keepFile = false;
};

} // namespace kinu::media
