#pragma once

#include "kinu_media/download_feed.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <memory>

namespace kinu::media {

class DownloadFeedDevice;
class ThreadedMediaPlayer;

// A video player's source while it reads the file cache's download of the video as the file
// grows, and the network in its place should the download fail.
//
// - Each opening of the player reads the file through a reader of its own (DownloadFeedDevice,
//   owned by the player and deleted after it on its thread): a reader let go may still be in
//   use. The first is opened when this is made, while the download surely has its file.
// - The player is given the file only once its index is on disk, so that the backend's blocking
//   open reads local bytes.
// - Should the download fail (or its file become unreadable), every reader is interrupted, which
//   ends the player's waits for bytes that will not come, and the player reads the video's
//   address instead: from its start if it had not been given the file yet, else as a new
//   opening (`wentToNetwork`).
class DownloadSource : public QObject {
    Q_OBJECT

public:
    DownloadSource(std::shared_ptr<DownloadFeed> feed, ThreadedMediaPlayer *player,
                   QObject *parent);

    // Whether the player reads the download (and not yet the network instead).
    bool reading() const { return m_feed != nullptr; }

    // Follows the download: the player gets the file, as `url`, once its index is on disk.
    void open(const QUrl &url);
    // The player opens the file afresh, as `url`, through a new reader.
    void reopen(const QUrl &url);
    // Lets go of the download: no more reports, every reader interrupted; the player reads
    // nothing of it from here on.
    void release();

signals:
    // The download broke off after the player had been given the file: the player now opens
    // the video's address afresh; `reachedMs` is the position it had reached.
    void wentToNetwork(qint64 reachedMs);

private:
    void onFeedChanged();
    void giveToPlayer();
    void goToNetwork();
    void addReader(DownloadFeedDevice *reader);

    std::shared_ptr<DownloadFeed> m_feed;
    ThreadedMediaPlayer *m_player = nullptr;
    QUrl m_url;
    // One per opening, the current one last.
    QList<DownloadFeedDevice *> m_readers;
    bool m_given = false;
};

} // namespace kinu::media
