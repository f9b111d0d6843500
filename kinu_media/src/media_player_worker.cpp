/*
 * Runs one QMediaPlayer, with its video sink and optional audio output, on the thread this object
 * lives in. Work arrives through post() as steps that run strictly in order, and create() has to
 * come before any step that uses the player. A step that lets go of the decoder first has the
 * sound paused and waits until kAudioSettleMs of quiet have passed, with later steps held behind
 * it. Reports carry the number of the source they belong to, and positions also that of the last
 * seek, so a receiver on another thread can drop those that were overtaken.
 */
#include "kinu_media/media_player_worker.h"

#include "kinu_media/audio_settle.h"
#include "kinu_media/video_log.h"
#include "kinu_media/video_rotation.h"

#include <QtCore/QFile>

#include <QtCore/QIODevice>
#include <QtCore/QTimer>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaMetaData>
#include <QtMultimedia/QVideoSink>

#include <algorithm>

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

// The player, sink and audio output are made here and not in the constructor, so that they belong
// to the thread that runs this call.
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
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                emit statusChanged(m_generation, status, m_player->duration(),
                                   m_player->metaData().value(QMediaMetaData::Resolution).toSize());
            });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                qCDebug(lcVideo) << this << "player" << state;
                // The quiet time counts from the moment playing ended: going on from paused to
                // stopped does not restart it, only playing again clears it.
                if (state == QMediaPlayer::PlayingState) {
                    m_soundPlayed = m_player->hasAudio();
                    m_quietFor.invalidate();
                } else if (!m_quietFor.isValid()) {
                    m_quietFor.start();
                }
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &message) {
                emit errorOccurred(m_generation, error, message);
            });
    connect(m_player, &QMediaPlayer::positionChanged, this,
            [this](qint64 position) { emit positionChanged(m_generation, m_seek, position); });
    connect(m_player, &QMediaPlayer::durationChanged, this,
            [this](qint64 duration) { emit durationChanged(m_generation, duration); });
}

void MediaPlayerWorker::post(std::function<void()> step, bool releasesDecoder) {
    m_steps.push_back({std::move(step), releasesDecoder});
    runSteps();
}

// Deletion is a step like the others, so it comes after everything posted earlier and waits for
// the sound to settle.
void MediaPlayerWorker::retire() {
    post([this] { deleteLater(); }, true);
}

void MediaPlayerWorker::runSteps() {
    while (!m_waiting && !m_steps.empty()) {
        if (m_steps.front().releasesDecoder) {
            const qint64 wait = audioSettleRemaining();
            if (wait > 0) {
                m_waiting = true;
                // The front step stays in the queue meanwhile; when the timer fires, the wait is
                // worked out afresh.
                QTimer::singleShot(wait, this, [this] {
                    m_waiting = false;
                    runSteps();
                });
                return;
            }
        }
        // Taken off the queue before it runs: a step that posts another re-enters this loop and
        // must not find itself at the front.
        const std::function<void()> step = std::move(m_steps.front().run);
        m_steps.pop_front();
        step();
    }
}

// Pauses a playing source as a side effect, then returns what is left of the quiet time: 30 ms
// after the pause that is kAudioSettleMs - 30. Zero without audio, or when the source has not
// played sound.
qint64 MediaPlayerWorker::audioSettleRemaining() {
    if (m_player == nullptr || m_audio == nullptr || !m_soundPlayed) {
        return 0;
    }
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
    }
    if (!m_quietFor.isValid()) {
        m_quietFor.start();
    }
    return std::max<qint64>(0, kAudioSettleMs - m_quietFor.elapsed());
}

void MediaPlayerWorker::setSource(int generation, const QUrl &url, QIODevice *device) {
    // Set before the player is touched, so that whatever it reports while opening already bears
    // the new number.
    m_generation = generation;
    m_soundPlayed = false;
    qCDebug(lcVideo) << this << "player opens source" << generation
                     << (device != nullptr ? "from a reader"
                         : url.isEmpty()   ? "(none)"
                                           : "from its address");
    if (device != nullptr) {
        emit rotationFound(generation, videoRotationOf(*device));
        m_player->setSourceDevice(device, url);
    } else {
        if (url.isLocalFile()) {
            QFile file(url.toLocalFile());
            emit rotationFound(generation,
                               file.open(QIODevice::ReadOnly) ? videoRotationOf(file) : 0);
        }
        m_player->setSource(url);
    }
    qCDebug(lcVideo) << this << "player opened source" << generation;
}

void MediaPlayerWorker::setPosition(int seek, qint64 positionMs) {
    m_seek = seek;
    m_player->setPosition(positionMs);
}

void MediaPlayerWorker::setVolume(float volume) {
    if (m_audio != nullptr) {
        m_audio->setVolume(volume);
    }
}

// Keeps the device until the destructor, even after the player has moved on to another source.
void MediaPlayerWorker::adopt(QIODevice *device) {
    m_devices.append(device);
}

} // namespace kinu::media
