/*
 * Owns a QMediaPlayer with its sink, audio output and source devices, and turns the player's
 * signals into its own, stamped with the number of the source they belong to. The constructor only
 * notes whether sound is wanted; create() builds the objects in the thread that calls it and must
 * run before a source or position is set.
 */
#include "media_player_worker.h"

#include <QtCore/QIODevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaMetaData>
#include <QtMultimedia/QVideoSink>

namespace kinu::media {

MediaPlayerWorker::MediaPlayerWorker(bool withAudio)
    : m_withAudio(withAudio) {}

MediaPlayerWorker::~MediaPlayerWorker() {
    // The player first: until it is gone its threads may still read a device or give a frame.
    delete m_player;
    delete m_audio;
    delete m_sink;
    qDeleteAll(m_devices);
}

void MediaPlayerWorker::create() {
    m_player = new QMediaPlayer();
    m_sink = new QVideoSink();
    m_player->setVideoSink(m_sink);
    if (m_withAudio) {
        m_audio = new QAudioOutput();
        m_player->setAudioOutput(m_audio);
    }
    // Frames are handed on from the rendering thread at once, not through this thread's queue
    // (which an opening may hold).
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaPlayerWorker::frameChanged,
            Qt::DirectConnection);
    // The generation is read when the signal fires, so the receiver can tell a report on the
    // current source from one on an earlier source.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                emit statusChanged(m_generation, status, m_player->duration(),
                                   m_player->metaData().value(QMediaMetaData::Resolution).toSize());
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &message) {
                emit errorOccurred(m_generation, error, message);
            });
    // Carries the latest seek number too, which lets the receiver drop positions from before its
    // newest seek.
    connect(m_player, &QMediaPlayer::positionChanged, this,
            [this](qint64 position) { emit positionChanged(m_generation, m_seek, position); });
    connect(m_player, &QMediaPlayer::durationChanged, this,
            [this](qint64 duration) { emit durationChanged(m_generation, duration); });
}

void MediaPlayerWorker::setSource(int generation, const QUrl &url, QIODevice *device) {
    // Stored before the player is given the source, because the player may report a status from
    // within that call.
    m_generation = generation;
    if (device != nullptr) {
        m_player->setSourceDevice(device, url);
    } else {
        m_player->setSource(url);
    }
}

void MediaPlayerWorker::setPosition(int seek, qint64 positionMs) {
    // Set first for the same reason: a position reported during the call already carries the new
    // number.
    m_seek = seek;
    m_player->setPosition(positionMs);
}

void MediaPlayerWorker::setVolume(float volume) {
    // There is no audio output when the worker was made without sound.
    if (m_audio != nullptr) {
        m_audio->setVolume(volume);
    }
}

// Takes ownership: adopted devices are kept until the destructor, even when another source has
// replaced them.
void MediaPlayerWorker::adopt(QIODevice *device) {
    m_devices.append(device);
}

} // namespace kinu::media
