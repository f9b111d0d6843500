/*
 * Gives the player a video while it is still downloading, and switches it to the network address
 * when the download fails. Both feed signals end in onFeedChanged(), which chooses between
 * waiting, giveToPlayer() and goToNetwork(). The last reader in m_readers is the one in use. After
 * release() the feed is gone and onFeedChanged() does nothing.
 */
#include "kinu_media/download_source.h"

#include "kinu_media/download_feed_device.h"
#include "kinu_media/threaded_media_player.h"
#include "kinu_media/video_log.h"

namespace kinu::media {

DownloadSource::DownloadSource(std::shared_ptr<DownloadFeed> feed, ThreadedMediaPlayer *player,
                               QObject *parent)
    : QObject(parent)
    , m_feed(std::move(feed))
    , m_player(player) {
    addReader(new DownloadFeedDevice(m_feed));
}

void DownloadSource::addReader(DownloadFeedDevice *reader) {
    m_player->adopt(reader);
    m_readers.append(reader);
}

void DownloadSource::open(const QUrl &url) {
    m_url = url;
    connect(m_feed.get(), &DownloadFeed::progressed, this, &DownloadSource::onFeedChanged);
    // A turn later: the download may be in the middle of its own work.
    connect(m_feed.get(), &DownloadFeed::ended, this, &DownloadSource::onFeedChanged,
            Qt::QueuedConnection);
    // The feed may have moved on or ended before the signals were connected, so its state is
    // looked at once here.
    onFeedChanged();
}

void DownloadSource::reopen(const QUrl &url) {
    m_url = url;
    m_readers.constLast()->interrupt();
    addReader(m_readers.constLast()->reopened());
    m_player->setSource(QUrl());
    giveToPlayer();
}

void DownloadSource::release() {
    if (m_feed) {
        // Others may share the feed and keep it alive, so dropping the pointer alone would not
        // stop its signals.
        m_feed->disconnect(this);
        m_feed.reset();
    }
    for (DownloadFeedDevice *reader : std::as_const(m_readers)) {
        reader->interrupt();
    }
}

void DownloadSource::onFeedChanged() {
    // An ended signal queued before release() can still arrive after it.
    if (!m_feed) {
        return;
    }
    DownloadFeedDevice *reader = m_readers.constLast();
    if (m_feed->progress().state == DownloadFeed::State::Failed || !reader->isOpen()) {
        goToNetwork();
        return;
    }
    if (!m_given && reader->indexReady()) {
        m_given = true;
        // Only ended stays connected, so a later failure still leads to goToNetwork().
        disconnect(m_feed.get(), &DownloadFeed::progressed, this, &DownloadSource::onFeedChanged);
        giveToPlayer();
    }
}

void DownloadSource::giveToPlayer() {
    DownloadFeedDevice *reader = m_readers.constLast();
    qCDebug(lcVideo) << parent() << "opens the download at" << m_feed->progress().available << "of"
                     << reader->size() << "bytes";
    m_player->setSourceDevice(reader, m_url);
}

void DownloadSource::goToNetwork() {
    const bool given = std::exchange(m_given, false);
    // Read before release() interrupts the readers that the player plays from.
    const qint64 reached = given ? m_player->position() : 0;
    release();
    if (!given) {
        m_player->setSource(m_url);
        return;
    }
    qWarning("A video's download broke off; it goes on from the network");
    qCDebug(lcVideo) << parent() << "goes on from the network at" << reached << "ms";
    m_player->setSource(QUrl());
    m_player->setSource(m_url);
    emit wentToNetwork(reached);
}

} // namespace kinu::media
