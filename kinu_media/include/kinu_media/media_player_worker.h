#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QUrl>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoFrame>

#include <deque>
#include <functional>

class QAudioOutput;
class QIODevice;
class QVideoSink;

namespace kinu::media {

// The half of a ThreadedMediaPlayer that lives on the player's own thread: the QMediaPlayer, its
// video sink and audio output are made, driven and deleted there, and so are the devices the
// player reads (after the player, which may read them until it goes). What the player reports
// goes out as signals that carry what the UI thread needs with them (the source generation a
// report belongs to, the length and picture size known when the status changed), so that the UI
// thread never reads the player itself.
//
// Steps run in the order they are posted. One that lets go of the backend's decoder (a new
// source, the end of the player) first waits until the player's sound has been quiet for a
// while: Qt 6.4's PulseAudio sink asks the server to drain on each underrun and gives the drain
// a pointer to itself, so a sink deleted while such a drain is still on its way would be called
// back after it is gone. Paused, the sink's buffer plays out and every drain answers while the
// sink still lives.
class MediaPlayerWorker : public QObject {
    Q_OBJECT

public:
    explicit MediaPlayerWorker(bool withAudio);
    ~MediaPlayerWorker() override;

    // All of these run on the player's thread.
    void create();
    // Runs `step` after the steps posted before it; `releasesDecoder`: it lets go of the
    // backend's decoder, and waits for the sound to be quiet.
    void post(std::function<void()> step, bool releasesDecoder = false);
    // Deletes this worker, its player and devices, after the steps posted before.
    void retire();
    // `device` (may be null: `url` is opened then) is one of the adopted ones.
    void setSource(int generation, const QUrl &url, QIODevice *device);
    void setPosition(int seek, qint64 positionMs);
    void setVolume(float volume);
    // Takes `device`, deleted after the player.
    void adopt(QIODevice *device);
    QMediaPlayer *player() const { return m_player; }

signals:
    void statusChanged(int generation, QMediaPlayer::MediaStatus status, qint64 durationMs,
                       QSize resolution);
    void errorOccurred(int generation, QMediaPlayer::Error error, const QString &message);
    // `seek`: the last seek the player had been given.
    void positionChanged(int generation, int seek, qint64 positionMs);
    void durationChanged(int generation, qint64 durationMs);
    // The turn that stands the picture of source `generation` upright, read from its file before
    // the player opens it (a source read from its address gives none).
    void rotationFound(int generation, int degrees);
    // From the backend's rendering thread.
    void frameChanged(const QVideoFrame &frame);

private:
    struct Step {
        std::function<void()> run;
        bool releasesDecoder = false;
    };
    void runSteps();
    // How long a step that lets go of the decoder still has to wait; pauses a playing player.
    qint64 audioSettleRemaining();

    bool m_withAudio = false;
    QMediaPlayer *m_player = nullptr;
    QVideoSink *m_sink = nullptr;
    QAudioOutput *m_audio = nullptr;
    QList<QIODevice *> m_devices;
    int m_generation = 0;
    int m_seek = 0;
    std::deque<Step> m_steps;
    bool m_waiting = false;
    // Whether the current decoder has played sound, and since when it is quiet.
    bool m_soundPlayed = false;
    QElapsedTimer m_quietFor;
};

} // namespace kinu::media
