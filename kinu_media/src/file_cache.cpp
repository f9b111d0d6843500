#include "kinu_media/file_cache.h"

#include "kinu_media/atomic_file.h"
#include "kinu_media/completion.h"
#include "kinu_media/disk_queue.h"
#include "kinu_media/file_checksum.h"
#include "kinu_media/file_download.h"
#include "kinu_media/streamed_playlist.h"

#include <kinu_state/deferred_work.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QNetworkAccessManager>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

namespace kinu::media {

// A download under way and the callers waiting for it. Waiters keep it (and so its outcome)
// alive after the cache dropped it.
struct FileCache::Pending {
    std::unique_ptr<FileDownload> download;
    std::shared_ptr<DownloadFeed> feed;
    Completion done;
    QString path;
};

// A check of an entry's file under way and the callers waiting for it; `path` is the file once
// found sound.
struct FileCache::Verification {
    Completion done;
    std::optional<QString> path;
};

static const QString kIndexName = QStringLiteral("index.json");
static const QString kFilesFolder = QStringLiteral("files");
static const QString kTemporaryFolder = QStringLiteral("tmp");
static const QString kLockName = QStringLiteral("lock");
// The index is written through a temporary file next to it.
static const QString kIndexWritePrefix = QStringLiteral("write-");
static const QString kIndexWriteSuffix = QStringLiteral(".part");

static qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The names in `folder`, read from the directory alone (no file is examined: with thousands of
// entries that is what keeps opening the cache quick).
static QSet<QString> fileNamesIn(const QString &folder) {
    QSet<QString> names;
    std::error_code error;
    std::filesystem::directory_iterator it(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        names.insert(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    }
    return names;
}

QString FileCache::fileNameFor(const QString &url) {
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString FileCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/kinu-module/media");
}

FileCache::FileCache(Settings settings, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_network(network)
    , m_disk(std::make_unique<DiskQueue>())
    , m_reads(std::make_unique<DiskQueue>()) {
    if (m_settings.folder.isEmpty()) {
        m_settings.folder = defaultFolder();
    }
    m_settings.folder = QDir(m_settings.folder).absolutePath();
    m_indexTimer.setSingleShot(true);
    m_indexTimer.setInterval(m_settings.indexWriteDelay);
    connect(&m_indexTimer, &QTimer::timeout, this, &FileCache::flush);
}

FileCache::~FileCache() {
    *m_closing = true;
    if (!m_opened) {
        return;
    }
    for (const QString &url : m_downloads.keys()) {
        stopDownload(url, QStringLiteral("the file cache was closed"));
    }
    for (const std::shared_ptr<Verification> &verification : std::as_const(m_verifications)) {
        verification->done.fail(
            std::make_exception_ptr(std::runtime_error("the file cache was closed")));
    }
    m_verifications.clear();
    flush();
}

void FileCache::ensureOpen() const {
    if (!m_opened) {
        // Opening changes what the cache holds, not what it is: callers may be const.
        const_cast<FileCache *>(this)->open();
    }
}

// Brings the folder to a consistent state: no temporary file from an earlier run, no file the
// index does not know, no index entry without its file or with a file of another size, and no
// more than the cap.
void FileCache::open() {
    m_opened = true;
    QDir root(m_settings.folder);
    root.mkpath(kFilesFolder);
    root.mkpath(kTemporaryFolder);
    m_lock = std::make_unique<QLockFile>(root.filePath(kLockName));
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    m_owner = m_lock->tryLock(0);
    const bool owner = m_owner;

    if (owner) {
        for (const QString &name : fileNamesIn(temporaryFolder())) {
            QFile::remove(temporaryFolder() + QLatin1Char('/') + name);
        }
        for (const QString &name : fileNamesIn(m_settings.folder)) {
            if (name.startsWith(kIndexWritePrefix) && name.endsWith(kIndexWriteSuffix)) {
                QFile::remove(root.filePath(name));
            }
        }
    }

    QFile indexFile(root.filePath(kIndexName));
    if (indexFile.open(QIODevice::ReadOnly)) {
        m_index = FileCacheIndex::fromJson(indexFile.readAll());
    }

    bool changed = false;
    const QSet<QString> present = fileNamesIn(root.filePath(kFilesFolder));
    QSet<QString> known;
    known.reserve(m_index.count());
    for (const FileCacheEntry &entry : m_index.entries()) {
        if (!present.contains(entry.fileName) || entry.fileName != fileNameFor(entry.url) ||
            !intact(entry)) {
            m_index.remove(entry.url);
            changed = true;
        } else {
            known.insert(entry.fileName);
        }
    }
    // A file of the wrong size is no longer known either, and goes below.
    for (const QString &name : present) {
        if (owner && !known.contains(name)) {
            QFile::remove(pathOf(name));
            changed = true;
        }
    }
    if (m_index.totalBytes() > m_settings.maxBytes) {
        evictToFit();
        changed = true;
    }
    if (changed || !indexFile.exists()) {
        markDirty(true);
    }
}

// One look at the file (a stat), as cheap as checking that it exists.
bool FileCache::intact(const FileCacheEntry &entry) const {
    struct stat info {};
    return ::stat(QFile::encodeName(pathOf(entry.fileName)).constData(), &info) == 0 &&
           S_ISREG(info.st_mode) && info.st_size == entry.size;
}

std::optional<QString> FileCache::lookup(const QString &url) {
    ensureOpen();
    const FileCacheEntry *entry = m_index.touch(url, nowMs());
    if (entry == nullptr) {
        return std::nullopt;
    }
    if (!intact(*entry)) {
        drop(url);
        return std::nullopt;
    }
    markDirty(false);
    return pathOf(entry->fileName);
}

bool FileCache::contains(const QString &url) const {
    const FileCacheEntry *entry = index().find(url);
    return entry != nullptr && intact(*entry);
}

void FileCache::discard(const QString &url, const QString &path) {
    ensureOpen();
    const FileCacheEntry *entry = m_index.find(url);
    if (entry != nullptr && pathOf(entry->fileName) == path) {
        qWarning("The file cache dropped an entry that could not be played");
        remove(url);
    }
}

QCoro::Task<QString> FileCache::download(QString url) {
    if (std::optional<QString> hit = lookup(url)) {
        co_return *hit;
    }
    if (m_kept.contains(url)) {
        throw std::runtime_error("the file is kept in memory only: the cache could not store it");
    }
    const std::shared_ptr<Pending> pending = joinOrStart(url);
    // `this` may be gone after the wait: only the pending record is used from here.
    co_await pending->done.wait();
    // A copy: QCoro 0.8 moves from an lvalue given to co_return, and the other waiters of
    // the same download still read this path.
    co_return QString(pending->path);
}

bool FileCache::fetchable(const QString &url) {
    const QUrl address(url, QUrl::StrictMode);
    // A streamed playlist is no file to keep: its segments are fetched by the player.
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == QLatin1String("http") ||
            address.scheme() == QLatin1String("https")) &&
           !isStreamedPlaylist(url);
}

void FileCache::startDownload(const QString &url) {
    if (!fetchable(url) || contains(url) || m_kept.contains(url)) {
        return;
    }
    joinOrStart(url);
}

std::shared_ptr<DownloadFeed> FileCache::downloadFeed(const QString &url) {
    if (const auto kept = m_kept.constFind(url); kept != m_kept.cend()) {
        m_keptOrder.removeOne(url);
        m_keptOrder.prepend(url);
        return kept.value();
    }
    if (!fetchable(url) || contains(url)) {
        return nullptr;
    }
    return joinOrStart(url)->feed;
}

QCoro::Task<std::optional<QString>> FileCache::verify(QString url) {
    std::optional<QString> path = lookup(url);
    if (!path || m_verified.contains(url)) {
        co_return path;
    }
    const std::shared_ptr<Verification> verification = joinOrStartVerification(*m_index.find(url));
    // `this` may be gone after the wait: only the verification is used from here.
    co_await verification->done.wait();
    // A copy, as in download(): other waiters of the same check read it too.
    co_return std::optional<QString>(verification->path);
}

std::shared_ptr<FileCache::Verification>
FileCache::joinOrStartVerification(const FileCacheEntry &entry) {
    if (const auto it = m_verifications.constFind(entry.url); it != m_verifications.cend()) {
        return it.value();
    }
    auto verification = std::make_shared<Verification>();
    m_verifications.insert(entry.url, verification);
    // The queue ends before this cache does (it is its member): the answer finds it there, or
    // is dropped with it.
    m_reads->post([this, entry, path = pathOf(entry.fileName), closing = m_closing] {
        const std::optional<quint64> checksum = FileChecksum::ofFile(path, *closing);
        QMetaObject::invokeMethod(
            this, [this, entry, checksum] { onVerified(entry, checksum); }, Qt::QueuedConnection);
    });
    return verification;
}

void FileCache::onVerified(const FileCacheEntry &entry, std::optional<quint64> checksum) {
    const std::shared_ptr<Verification> verification = m_verifications.take(entry.url);
    if (!verification) {
        return;
    }
    const FileCacheEntry *current = m_index.find(entry.url);
    if (current == nullptr || current->fileName != entry.fileName || current->size != entry.size ||
        current->checksum != entry.checksum) {
        // Removed or stored anew meanwhile: what is there now was not what was read.
        if (current != nullptr && intact(*current)) {
            verification->path = pathOf(current->fileName);
        }
    } else if (!checksum || (entry.checksum && *entry.checksum != *checksum)) {
        qWarning("The file cache dropped an entry whose file was damaged (%s)",
                 checksum ? "its checksum differs" : "it could not be read");
        drop(entry.url);
    } else {
        if (!entry.checksum) {
            // Stored by an earlier version: the file as it is now is what later checks expect.
            m_index.setChecksum(entry.url, *checksum);
            markDirty(false);
        }
        m_verified.insert(entry.url);
        verification->path = pathOf(entry.fileName);
    }
    verification->done.complete();
}

std::shared_ptr<FileCache::Pending> FileCache::joinOrStart(const QString &url) {
    ensureOpen();
    if (const auto it = m_downloads.constFind(url); it != m_downloads.cend()) {
        return it.value();
    }
    auto pending = std::make_shared<Pending>();
    // Unique among the caches of this process and of others sharing the folder.
    static quint64 downloads = 0;
    const QString temporaryPath = QStringLiteral("%1/%2.%3-%4.part")
                                      .arg(temporaryFolder(), fileNameFor(url))
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(++downloads);
    pending->download = std::make_unique<FileDownload>(
        m_network, QUrl(url, QUrl::StrictMode), temporaryPath,
        FileDownload::Limits{m_settings.transferTimeout, m_settings.maxBytes,
                             m_settings.maxMemoryBytes});
    pending->feed = pending->download->feed();
    connect(pending->download.get(), &FileDownload::finished, this,
            [this, url](bool ok, const QString &reason) { onDownloadFinished(url, ok, reason); });
    m_downloads.insert(url, pending);
    pending->download->start();
    return pending;
}

void FileCache::onDownloadFinished(const QString &url, bool ok, const QString &reason) {
    const std::shared_ptr<Pending> pending = m_downloads.take(url);
    if (!pending) {
        return;
    }
    FileDownload &download = *pending->download;
    if (ok && download.inMemory()) {
        qWarning("The file cache could not store a file (%s); it is kept in memory for this run",
                 qPrintable(download.writeFailure()));
        keepInMemory(url, pending->feed);
        pending->done.fail(std::make_exception_ptr(std::runtime_error(
            "the file is kept in memory only: " + download.writeFailure().toStdString())));
        state::deleteLater(pending->download.release());
        return;
    }
    if (!ok) {
        qWarning("The file cache could not fetch a file: %s", qPrintable(reason));
        pending->done.fail(std::make_exception_ptr(std::runtime_error(reason.toStdString())));
        state::deleteLater(pending->download.release());
        return;
    }
    const QString fileName = fileNameFor(url);
    const QString path = pathOf(fileName);
    if (!renameFile(download.temporaryPath(), path)) {
        pending->done.fail(std::make_exception_ptr(
            std::runtime_error("cannot move the downloaded file into the cache")));
        state::deleteLater(pending->download.release());
        return;
    }
    // The rename made durable; the index written below comes after it on the same queue.
    m_disk->post([folder = QFileInfo(path).absolutePath()] { syncFolder(folder); });
    download.releaseFile();
    m_index.insert(FileCacheEntry{url, fileName, download.size(), nowMs(), download.checksum()});
    m_verified.remove(url);
    evictToFit();
    markDirty(true);
    pending->path = path;
    pending->done.complete();
    state::deleteLater(pending->download.release());
    emit downloaded(url);
}

// The newest first; the oldest go while they take more than the settings allow (the newest stays
// even alone above: a file larger than that is not kept in memory at all).
void FileCache::keepInMemory(const QString &url, std::shared_ptr<DownloadFeed> feed) {
    forgetKept(url);
    m_kept.insert(url, std::move(feed));
    m_keptOrder.prepend(url);
    qint64 total = 0;
    for (const std::shared_ptr<DownloadFeed> &kept : std::as_const(m_kept)) {
        total += kept->progress().available;
    }
    while (total > m_settings.maxMemoryBytes && m_keptOrder.size() > 1) {
        const QString oldest = m_keptOrder.constLast();
        total -= m_kept.value(oldest)->progress().available;
        forgetKept(oldest);
    }
}

void FileCache::forgetKept(const QString &url) {
    if (m_kept.remove(url) > 0) {
        m_keptOrder.removeOne(url);
    }
}

void FileCache::drop(const QString &url) {
    if (std::optional<FileCacheEntry> dropped = m_index.remove(url)) {
        markDirty(true);
        if (m_owner) {
            removeFile(*dropped);
        }
    }
}

// Removes least recently used entries until the files fit under the cap. The newest entry stays
// even alone above the cap (a download larger than the cap is refused before it gets here).
void FileCache::evictToFit() {
    while (m_index.totalBytes() > m_settings.maxBytes && m_index.count() > 1) {
        const FileCacheEntry oldest = *m_index.leastRecentlyUsed();
        m_index.remove(oldest.url);
        removeFile(oldest);
    }
}

void FileCache::remove(const QString &url) {
    ensureOpen();
    stopDownload(url, QStringLiteral("the cache entry was removed"));
    forgetKept(url);
    // A check under way finds the entry gone when it ends.
    if (std::optional<FileCacheEntry> removed = m_index.remove(url)) {
        markDirty(true);
        removeFile(*removed);
    }
}

void FileCache::clear() {
    ensureOpen();
    for (const QString &url : m_downloads.keys()) {
        stopDownload(url, QStringLiteral("the file cache was cleared"));
    }
    m_kept.clear();
    m_keptOrder.clear();
    const QList<FileCacheEntry> all = m_index.entries();
    m_index.clear();
    markDirty(true);
    for (const FileCacheEntry &entry : all) {
        removeFile(entry);
    }
}

void FileCache::stopDownload(const QString &url, const QString &reason) {
    const std::shared_ptr<Pending> pending = m_downloads.take(url);
    if (!pending) {
        return;
    }
    pending->download->abort();
    pending->download.reset();
    pending->done.fail(std::make_exception_ptr(std::runtime_error(reason.toStdString())));
}

void FileCache::removeFile(const FileCacheEntry &entry) {
    // A file still open elsewhere (a video playing it) stays readable until it is closed.
    QFile::remove(pathOf(entry.fileName));
}

// The index is written at once after changes of the set of files, so that a restart knows
// them, and a little later after lookups, which only move access times.
void FileCache::markDirty(bool writeNow) {
    m_dirty = true;
    if (writeNow) {
        flush();
    } else if (!m_indexTimer.isActive()) {
        m_indexTimer.start();
    }
}

void FileCache::flush() {
    m_indexTimer.stop();
    if (!m_dirty || !m_owner) {
        return;
    }
    m_dirty = false;
    // The index as it is now, written on the disk queue (after every earlier write).
    m_disk->post([this, bytes = m_index.toJson(), folder = m_settings.folder] {
        if (!writeFileAtomically(QDir(folder).filePath(kIndexName), bytes, folder,
                                 kIndexWritePrefix + QStringLiteral("XXXXXX") +
                                     kIndexWriteSuffix)) {
            qWarning("The file cache could not write its index in %s", qPrintable(folder));
            // Written again with the next flush. The queue ends before this cache does.
            QMetaObject::invokeMethod(
                this, [this] { m_dirty = true; }, Qt::QueuedConnection);
        }
    });
}

QString FileCache::pathOf(const QString &fileName) const {
    return m_settings.folder + QLatin1Char('/') + kFilesFolder + QLatin1Char('/') + fileName;
}

QString FileCache::temporaryFolder() const {
    return m_settings.folder + QLatin1Char('/') + kTemporaryFolder;
}

} // namespace kinu::media
