#include "kinu_media/audio_playlist_player.h"

#include "kinu_media/audio_devices.h"
#include "kinu_media/audio_settle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

namespace kinu::media {

AudioPlaylistPlayer::AudioPlaylistPlayer(QObject *parent, bool withSound)
    : QObject(parent)
    , m_withSound(withSound && audioOutputAvailable()) {
    makePlayer();
    connect(&m_silent, &SilentTrack::started, this, [this] {
        m_started = true;
        emit itemStarted(m_index);
    });
    connect(&m_silent, &SilentTrack::ended, this, [this] { advance(m_generation); });
}

void AudioPlaylistPlayer::makePlayer() {
    m_player = new QMediaPlayer(this);
    m_sounded = false;
    if (m_withSound) {
        // Its own output, so that a player set aside keeps its sink until it goes.
        m_player->setAudioOutput(new QAudioOutput(m_player));
    }
    // The backend's end and error reports are acted on a turn later: it does not take a new
    // source or a restart well from inside its own notification.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError && m_failedGeneration != m_generation) {
            m_failedGeneration = m_generation;
            const int generation = m_generation;
            QTimer::singleShot(0, this, [this, generation] { advance(generation); });
        }
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                if (state != QMediaPlayer::PlayingState || !hasSound()) {
                    return;
                }
                m_sounded = true;
                if (!m_started && m_loaded == m_index && m_failedGeneration != m_generation) {
                    m_started = true;
                    emit itemStarted(m_index);
                }
            });
}

void AudioPlaylistPlayer::dropSource() {
    if (m_sounded) {
        setPlayerAside();
    } else {
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

void AudioPlaylistPlayer::setPlayerAside() {
    // Kept by the application, paused, until its sound has settled; it reports nothing more.
    QMediaPlayer *used = m_player;
    disconnect(used, nullptr, this, nullptr);
    if (used->playbackState() == QMediaPlayer::PlayingState) {
        used->pause();
    }
    used->setParent(QCoreApplication::instance());
    QTimer::singleShot(kAudioSettleMs, used, &QObject::deleteLater);
    makePlayer();
}

AudioPlaylistPlayer::~AudioPlaylistPlayer() {
    dispose();
}

void AudioPlaylistPlayer::onStatus(int status) {
    if (status == QMediaPlayer::InvalidMedia) {
        m_failedGeneration = m_generation;
    }
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
        const int generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] { advance(generation); });
    } else if (status == QMediaPlayer::LoadedMedia && !hasSound() && m_loaded == m_index &&
               !m_silent.isLoaded()) {
        m_silent.load(m_player->duration());
        if (m_playing) {
            m_silent.play();
        }
    }
}

QUrl AudioPlaylistPlayer::assetSource(const QString &assetName) {
    QString name = assetName;
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    return QUrl(QStringLiteral("qrc:/") + name);
}

void AudioPlaylistPlayer::append(const QUrl &source) {
    if (m_disposed) {
        return;
    }
    const bool atEnd = m_index >= count();
    const bool wasCompleted = completed();
    m_items.append(source);
    emit countChanged();
    if (wasCompleted) {
        emit completedChanged();
    }
    if (atEnd) {
        emit currentIndexChanged();
        if (m_playing) {
            sync();
        }
    }
}

void AudioPlaylistPlayer::append(const QString &address) {
    append(address.trimmed().isEmpty() ? QUrl() : QUrl(address));
}

void AudioPlaylistPlayer::clear() {
    if (m_disposed) {
        return;
    }
    const bool wasCompleted = completed();
    ++m_generation;
    m_loaded = -1;
    dropSource();
    m_silent.unload();
    m_items.clear();
    m_index = 0;
    emit countChanged();
    emit currentIndexChanged();
    if (wasCompleted) {
        emit completedChanged();
    }
}

void AudioPlaylistPlayer::seekToItem(int index) {
    if (m_disposed || index < 0 || index >= count()) {
        return;
    }
    // The item is loaded afresh: a restart of an item that reached its end is not reliable
    // with Qt 6.4's FFmpeg backend, a new load is.
    ++m_generation;
    m_loaded = -1;
    dropSource();
    m_silent.unload();
    setIndex(index);
    sync();
}

void AudioPlaylistPlayer::play() {
    if (m_disposed || m_playing) {
        return;
    }
    m_playing = true;
    emit playingChanged();
    sync();
}

void AudioPlaylistPlayer::stop() {
    if (m_disposed || !m_playing) {
        return;
    }
    m_playing = false;
    emit playingChanged();
    m_player->pause();
    m_silent.pause();
}

void AudioPlaylistPlayer::dispose() {
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    ++m_generation;
    m_playing = false;
    dropSource();
    m_silent.unload();
    m_items.clear();
    m_index = 0;
    m_loaded = -1;
}

int AudioPlaylistPlayer::currentIndex() const {
    return m_items.isEmpty() ? -1 : std::min(m_index, count() - 1);
}

qint64 AudioPlaylistPlayer::position() const {
    if (m_loaded != m_index) {
        return 0;
    }
    return hasSound() ? m_player->position() : m_silent.position();
}

bool AudioPlaylistPlayer::playable(int index) const {
    const QUrl &source = m_items.at(index);
    return source.isValid() && !source.isEmpty();
}

void AudioPlaylistPlayer::setIndex(int index) {
    const bool wasCompleted = completed();
    if (index != m_index) {
        m_index = index;
        emit currentIndexChanged();
    }
    if (wasCompleted != completed()) {
        emit completedChanged();
    }
}

// Makes the media player follow the cursor and the playing flag: skips items that cannot play,
// loads the item at the cursor when another one is loaded, and plays or pauses it.
void AudioPlaylistPlayer::sync() {
    while (m_index < count() && !playable(m_index)) {
        const int skipped = m_index;
        setIndex(m_index + 1);
        emit itemSkipped(skipped);
    }
    if (m_index >= count()) {
        if (m_loaded >= 0) {
            ++m_generation;
            m_loaded = -1;
            if (m_sounded) {
                setPlayerAside();
            } else {
                m_player->stop();
            }
            m_silent.unload();
        }
        return;
    }
    if (m_loaded != m_index) {
        ++m_generation;
        m_loaded = m_index;
        m_started = false;
        m_silent.unload();
        if (m_sounded) {
            setPlayerAside();
        }
        // May report an error at once (an address that cannot be opened); advance() then runs
        // on the next turn.
        m_player->setSource(m_items.at(m_index));
        if (m_failedGeneration == m_generation) {
            return;
        }
    }
    if (!hasSound()) {
        // The item takes its time once opened (see onStatus).
        if (m_playing) {
            m_silent.play();
        } else {
            m_silent.pause();
        }
        return;
    }
    if (m_playing) {
        m_player->play();
    } else {
        m_player->pause();
    }
}

// The loaded item ended or failed: on to the next one.
void AudioPlaylistPlayer::advance(int generation) {
    if (m_disposed || generation != m_generation || m_loaded != m_index) {
        return;
    }
    const int finished = m_index;
    const bool failed = m_failedGeneration == generation;
    setIndex(m_index + 1);
    if (failed) {
        emit itemSkipped(finished);
    }
    sync();
}

} // namespace kinu::media
