#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>

namespace kinu::media {

// The time line of one audio item played without sound. Qt 6.4's FFmpeg backend does not move
// an audio-only source on without an audio output, so where there is no audio device the
// playlist keeps time itself: the item "plays" for its duration, pauses and resumes, and ends.
class SilentTrack : public QObject {
    Q_OBJECT

public:
    explicit SilentTrack(QObject *parent = nullptr);

    // Ready at 0, paused.
    void load(qint64 durationMs);
    void unload();
    bool isLoaded() const { return m_duration >= 0; }

    void play();
    void pause();
    bool isPlaying() const { return m_playing; }
    qint64 position() const;

signals:
    // The first play after a load.
    void started();
    void ended();

private:
    void onEnd();

    QTimer m_end;
    QElapsedTimer m_since;
    qint64 m_before = 0;
    qint64 m_duration = -1;
    bool m_playing = false;
    bool m_started = false;
};

} // namespace kinu::media
