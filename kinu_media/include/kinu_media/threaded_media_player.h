#pragma once

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QUrl>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoFrame>

#include <functional>

class QIODevice;
class QThread;

namespace kinu::media {

class MediaPlayerWorker;

// A QMediaPlayer on a thread of its own, driven from the UI thread. Qt 6.4's FFmpeg backend does
// its heavy work on the thread of the player: setting a source opens and probes it there
// (connecting to the server for a network source), and play() sets up the decoding; on the UI
// thread that would hold the window's frames. Here each call is handed to the player's thread
// in order and returns at once; what the player reports comes back as signals on the UI thread.
//
// - Reports about an earlier source are dropped once another source is set, and positions from
//   before the last seek once it is given, so that what the UI thread sees follows its own
//   calls as with a player of its own thread.
// - position(), duration() and resolution() are the last reported values (the position is the
//   seek's at once).
// - The player, its outputs and the devices it was given are deleted on its thread once this
//   goes, without waiting (once a player that played sound has been quiet for a moment, see
//   MediaPlayerWorker); the threads still tearing down when the application ends are waited
//   for then.
class ThreadedMediaPlayer : public QObject {
    Q_OBJECT

public:
    // `withAudio`: an audio output is attached (there must be an audio device).
    explicit ThreadedMediaPlayer(bool withAudio, QObject *parent = nullptr);
    ~ThreadedMediaPlayer() override;

    void setSource(const QUrl &url);
    // Reads `device`, one given to adopt(), as `url`.
    void setSourceDevice(QIODevice *device, const QUrl &url);
    // Takes `device` (which must have no parent) to the player's thread; it is deleted there
    // after the player. It stays usable from the UI thread through calls that are safe on any
    // thread.
    void adopt(QIODevice *device);
    void play();
    void pause();
    void stop();
    void setPosition(qint64 positionMs);
    void setVolume(float volume);

    bool hasAudio() const { return m_withAudio; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    // The picture size the source announced; empty until it is loaded.
    QSize resolution() const { return m_resolution; }
    // The clockwise turn (0, 90, 180, 270) that stands the picture upright, as read from the
    // file of the last source that had one (an address opened in its place keeps it).
    int rotation() const { return m_rotation; }

signals:
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void errorOccurred(QMediaPlayer::Error error, const QString &message);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void videoFrameChanged(const QVideoFrame &frame);
    void rotationChanged(int degrees);

private:
    void onStatus(int generation, QMediaPlayer::MediaStatus status, qint64 durationMs,
                  QSize resolution);
    void onError(int generation, QMediaPlayer::Error error, const QString &message);
    void onPosition(int generation, int seek, qint64 positionMs);
    void onDuration(int generation, qint64 durationMs);
    void onRotation(int generation, int degrees);
    void setSourceOn(const QUrl &url, QIODevice *device);
    // Hands `call` to the worker, behind every call before it (see MediaPlayerWorker::post).
    void send(std::function<void(MediaPlayerWorker *)> call, bool releasesDecoder = false);
    void setDuration(qint64 durationMs);

    bool m_withAudio = false;
    QThread *m_thread = nullptr;
    MediaPlayerWorker *m_worker = nullptr;
    int m_generation = 0;
    int m_seek = 0;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    QSize m_resolution;
    int m_rotation = 0;
};

} // namespace kinu::media
