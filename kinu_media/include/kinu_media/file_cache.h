#pragma once

#include "kinu_media/file_cache_index.h"
#include "kinu_media/file_cache_settings.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include "kinu_media/download_feed.h"

#include <atomic>
#include <memory>
#include <optional>

class QLockFile;
class QNetworkAccessManager;

namespace kinu::media {

class DiskQueue;
class FileDownload;

// The module's disk cache of fetched files (videos, and the images of the QML image provider).
//
// - Entries are keyed by the URL text, unchanged; a file is stored under the SHA-256 of that
//   text (hex), never under a name taken from the URL.
// - A download streams into a temporary file in the cache's own folder and is renamed into
//   place only when complete and synced, so a lookup never gives a partial file, also after the
//   process was killed mid-download: temporary files left behind are removed when the cache is
//   opened, and so are files the index does not know.
// - One download per URL at a time: every caller of download() for a URL being fetched waits
//   for the same transfer.
// - The index (URL, size, last access and checksum per entry) is a small JSON file replaced
//   atomically; it is written at once after a download or a removal, and a little after lookups.
//   Syncing to disk (the index, and the folder after a download's file was renamed into it) is
//   done in order on a thread of its own, so that the UI thread never waits for the disk;
//   closing the cache waits for it.
// - Least recently used entries are removed when the files would take more than `maxBytes`.
// - The cache checks itself: an entry whose file is missing or not of the size in the index
//   (the platform may empty a cache folder when storage runs low; a file may be cut short or
//   damaged outside the module) is dropped when the cache opens and when it is looked up, and so
//   is one whose file a player could not open as media (discard()); the next visit fetches it
//   again.
// - Each file's checksum (FileChecksum) is made as it is downloaded and kept in the index. A
//   file damaged in place, at its own size, is caught by verify(), which reads the file on a
//   thread of its own and compares (once per entry while the cache is open; the video players
//   verify a cached file before they open it). An entry that an earlier version stored without
//   a checksum gets it at its first verification.
// - A file that cannot be written to the folder (a full disk) is kept in memory for the rest of
//   the run instead, up to `maxMemoryBytes` for all such files: downloadFeed() gives it again,
//   complete, so a looping video and the next visits read it without fetching it anew. It is no
//   entry (lookup() and download() do not give it) and is gone when the cache closes.
// - The folder is opened (index read, leftovers removed, sizes checked) when the cache is first
//   used, not when it is made, so that making the module costs no disk work.
//
// A lookup reads no file: it is one hash lookup plus one look at the file's size. Everything
// but the disk syncs and the verifications' reads runs on the thread that made the cache; the
// network manager must outlive it.
//
// One cache owns a folder at a time (a lock file in it, freed when its process ends, also by a
// crash). Another cache opened on a folder that is in use keeps out of the owner's way: it
// removes no temporary or unknown file (those may be the owner's downloads) and never writes
// the index; what it fetches is known to itself only.
class FileCache : public QObject {
    Q_OBJECT

public:
    using Settings = FileCacheSettings;

    FileCache(Settings settings, QNetworkAccessManager *network, QObject *parent = nullptr);
    ~FileCache() override;

    // The local path of the complete entry for `url`, marking it used; none when it is not
    // cached (or its file has gone).
    std::optional<QString> lookup(const QString &url);
    // Whether `url` is cached, without marking it used.
    bool contains(const QString &url) const;
    // Opens the folder now if it is not yet open, at a moment the caller chooses, instead of
    // inside its first use.
    void openFolder() const { ensureOpen(); }

    // The local path of `url`, fetching it first when it is not cached; joins a download of the
    // same URL already under way. Throws std::runtime_error when the download fails.
    QCoro::Task<QString> download(QString url);
    // Starts fetching `url` into the cache without waiting; does nothing when it is cached,
    // already being fetched, or no http(s) address (or a streamed playlist, see
    // isStreamedPlaylist). A failure is only logged: the next lookup
    // finds nothing.
    void startDownload(const QString &url);
    // The progress of the download of `url` (started here when it is not cached and not being
    // fetched), for a player that reads the growing file; none when `url` is cached, no
    // http(s) address or a streamed playlist. For a file kept in memory, that download, complete.
    std::shared_ptr<DownloadFeed> downloadFeed(const QString &url);
    bool isDownloading(const QString &url) const { return m_downloads.contains(url); }
    // Whether `url` is kept in memory for the run (its file could not be stored).
    bool keepsInMemory(const QString &url) const { return m_kept.contains(url); }

    // The local path of the entry of `url` once its file is checked against its checksum (see
    // above); none when there is no entry or its file was damaged, which drops the entry so that
    // the next visit fetches it again. Throws std::runtime_error when the cache closes first.
    QCoro::Task<std::optional<QString>> verify(QString url);

    // Drops the entry of `url` if its file is `path`: a player could not open it as media.
    void discard(const QString &url, const QString &path);

    // Removes the entry of `url` (and stops its download, whose waiters then fail).
    void remove(const QString &url);
    // Removes every entry and stops every download.
    void clear();

    // Writes the index now if it changed since the last write.
    void flush();
    // Whether this cache owns its folder (see above).
    bool ownsFolder() const {
        ensureOpen();
        return m_owner;
    }

    const Settings &settings() const { return m_settings; }
    QString folder() const { return m_settings.folder; }
    qint64 totalBytes() const { return index().totalBytes(); }
    int count() const { return index().count(); }
    QList<FileCacheEntry> entries() const { return index().entries(); }

    // The name `url` is stored under: the SHA-256 of its UTF-8 text, in lower-case hex.
    static QString fileNameFor(const QString &url);
    // The default folder: "kinu-module/media" under the application's own cache location
    // (QStandardPaths::CacheLocation), whatever the application is named.
    static QString defaultFolder();

signals:
    // A download of `url` completed and its file is in the cache.
    void downloaded(const QString &url);

private:
    struct Pending;
    struct Verification;

    // Opens the folder on first use (see above); every operation calls it first.
    void ensureOpen() const;
    void open();
    const FileCacheIndex &index() const {
        ensureOpen();
        return m_index;
    }
    static bool fetchable(const QString &url);
    // Whether the file of `entry` is there with the size the index gives.
    bool intact(const FileCacheEntry &entry) const;
    std::shared_ptr<Pending> joinOrStart(const QString &url);
    void onDownloadFinished(const QString &url, bool ok, const QString &reason);
    void keepInMemory(const QString &url, std::shared_ptr<DownloadFeed> feed);
    void forgetKept(const QString &url);
    std::shared_ptr<Verification> joinOrStartVerification(const FileCacheEntry &entry);
    void onVerified(const FileCacheEntry &entry, std::optional<quint64> checksum);
    // Drops the entry of `url` and, for the folder's owner, its file.
    void drop(const QString &url);
    void evictToFit();
    void removeFile(const FileCacheEntry &entry);
    void markDirty(bool writeNow);
    void stopDownload(const QString &url, const QString &reason);
    QString pathOf(const QString &fileName) const;
    QString temporaryFolder() const;

    Settings m_settings;
    QPointer<QNetworkAccessManager> m_network;
    std::unique_ptr<QLockFile> m_lock;
    FileCacheIndex m_index;
    QHash<QString, std::shared_ptr<Pending>> m_downloads;
    QHash<QString, std::shared_ptr<Verification>> m_verifications;
    // The entries whose file was found sound since the cache opened (or since they were
    // stored anew).
    QSet<QString> m_verified;
    // The files kept in memory, most recently used first.
    QHash<QString, std::shared_ptr<DownloadFeed>> m_kept;
    QStringList m_keptOrder;
    // Set when the cache closes: a verification still reading gives up.
    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);
    QTimer m_indexTimer;
    bool m_dirty = false;
    bool m_owner = false;
    bool m_opened = false;
    // Last: destroyed first, once what they were given is done. Reads (verifications) go apart
    // from the syncs, so that a check does not wait behind them.
    std::unique_ptr<DiskQueue> m_disk;
    std::unique_ptr<DiskQueue> m_reads;
};

} // namespace kinu::media
