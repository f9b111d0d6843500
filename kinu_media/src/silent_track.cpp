/*
 * Plays a track that has a length but no sound: elapsed time stands in for the position, and a
 * timer for the end. load() comes first; a duration of -1 means nothing is loaded.
 */
#include "kinu_media/silent_track.h"

#include <algorithm>

namespace kinu::media {

SilentTrack::SilentTrack(QObject *parent)
    : QObject(parent) {
    m_end.setSingleShot(true);
    m_end.setTimerType(Qt::PreciseTimer);
    connect(&m_end, &QTimer::timeout, this, &SilentTrack::onEnd);
}

void SilentTrack::load(qint64 durationMs) {
    unload();
    m_duration = std::max<qint64>(0, durationMs);
}

void SilentTrack::unload() {
    m_end.stop();
    m_playing = false;
    m_started = false;
    m_before = 0;
    m_duration = -1;
}

void SilentTrack::play() {
    if (!isLoaded() || m_playing || m_before >= m_duration) {
        return;
    }
    m_playing = true;
    m_since.start();
    // Only the rest is timed: 5000 ms paused at 2000 runs for 3000 more.
    m_end.start(static_cast<int>(m_duration - m_before));
    if (!std::exchange(m_started, true)) {
        emit started();
    }
}

void SilentTrack::pause() {
    if (!m_playing) {
        return;
    }
    // Read while m_playing is still set, or the time since play() would be lost.
    m_before = position();
    m_playing = false;
    m_end.stop();
}

qint64 SilentTrack::position() const {
    if (!isLoaded()) {
        return 0;
    }
    return m_playing ? std::min(m_duration, m_before + m_since.elapsed()) : m_before;
}

void SilentTrack::onEnd() {
    m_before = m_duration;
    m_playing = false;
    emit ended();
}

} // namespace kinu::media
