#pragma once

#include "kinu_media/download_feed.h"

#include <QtCore/QIODevice>

#include <atomic>
#include <memory>

namespace kinu::media {

// The file a download of the file cache is writing, read while it grows: a player's source for
// a first visit, so that the one download both fills the cache and feeds the player.
//
// - Its size is the size the server announced; a read beyond the bytes on disk waits for them
//   on the player's own thread. On the thread of the download (the UI thread) a read never
//   waits: it gives what is there.
// - The file is opened when the device is made, so it stays readable after the download renamed
//   it into the cache (or removed it after a failure). A file the download holds in memory (its
//   folder was full) is read from there.
// - interrupt() ends every read for good (a read then fails), so that a player can let go of
//   the device while its thread waits for bytes.
//
// indexReady() tells when the player can open it without waiting on the network: an MP4 whose
// index (the "moov" box) comes before the media data once the index and a little after it are
// on disk; any other file once it is complete.
class DownloadFeedDevice : public QIODevice {
    Q_OBJECT

public:
    explicit DownloadFeedDevice(std::shared_ptr<DownloadFeed> feed, QObject *parent = nullptr);
    ~DownloadFeedDevice() override;

    // Another reader of the same file, from its start (the file may have been renamed since).
    DownloadFeedDevice *reopened(QObject *parent = nullptr) const;

    bool isSequential() const override { return false; }
    qint64 size() const override;

    // Whether a player's blocking open finds what it reads on disk (see above). UI thread.
    bool indexReady();
    void interrupt();

    // The bytes read past the index before a player's open is let go (what its probing reads).
    static constexpr qint64 kOpeningMargin = 256 * 1024;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    DownloadFeedDevice(std::shared_ptr<DownloadFeed> feed, int fd, QObject *parent);
    qint64 readAt(qint64 offset, char *data, qint64 length) const;

    std::shared_ptr<DownloadFeed> m_feed;
    int m_fd = -1;
    std::atomic<bool> m_interrupted{false};
    // The MP4 box walk of indexReady(): the next box's offset and, once found, the index's end.
    qint64 m_nextBox = 0;
    qint64 m_indexEnd = -1;
    bool m_indexLate = false;
};

} // namespace kinu::media
