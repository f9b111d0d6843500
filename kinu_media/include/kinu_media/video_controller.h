#pragma once

#include "kinu_media/completion.h"
#include "kinu_media/download_feed.h"
#include "kinu_media/video_controller_state.h"
#include "kinu_media/video_player_options.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif
#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QVideoFrame>
#include <QtQml/QQmlEngine>

#include <memory>
#include <optional>

class QVideoSink;

namespace kinu::media {

class DownloadSource;
class FileCache;
class ThreadedMediaPlayer;

// One video, from a local file or a network URL, on a QMediaPlayer: initialise (awaitable),
// play, pause, seek, volume, looping, aspect ratio. Views show it by handing it the video sinks
// of their VideoOutput items (addOutput); the controller decodes once into its own sink and
// gives every frame to each of them, so one controller can be on screen several times.
//
// - Looping is done here: Qt 6.4's FFmpeg backend ignores `loops = Infinite`. At the end the
//   video is restarted from 0 on the next turn. The backend now and then ends such a restart at
//   once (more often on a busy machine); that one is not counted as a loop, and the video is
//   opened afresh and played from there, which does not have that fault. A stream without a
//   known length (an HLS playlist: the backend reports a length and position of 0 for it and
//   ends a restart from 0 at once) is opened afresh at each end. On a busy machine the backend
//   also, now and then, stops giving frames after a restart while it reports playing, and never
//   reaches the end: a restarted run whose frames stop for two seconds is opened afresh too.
// - Without an audio device, or with `withSound` off, no audio output is attached (Qt 6.4
//   crashes on one without a device) and the video plays silently.
// - Unless background playback is allowed, it pauses when the app goes to the background and
//   plays on when it comes back, if play had been asked for.
// - play() before initialisation is remembered: playing starts once it is initialised.
//   `playRequested` is that request (play asked for, and not since paused, ended or failed), not
//   whether frames are coming yet.
// - Its life is one VideoControllerState, moved on by nextVideoControllerState; a seek and a play
//   asked for while the player cannot take them are applied together once it has loaded the
//   source (seekThenPlay).
//
// - A first visit plays the file cache's download as it grows (fromDownload): the player's
//   source is set only once the file's index is on disk, so the backend's blocking open reads
//   local bytes, and the video is fetched once. Should the download fail, the video goes on
//   from the network at the position it had reached.
// - A later visit plays the cache's file (fromCacheEntry), once the cache has checked it against
//   its checksum (off the UI thread, before the player opens it). A file that fails the check, or
//   that the player cannot open, leaves the cache, and the video is fetched again at once and
//   played from that download as it arrives: the visit shows the video, not a failure.
//
// - The QMediaPlayer runs on a thread of its own (ThreadedMediaPlayer): Qt 6.4's FFmpeg backend
//   opens and probes a source inside setSource (for a network source, connecting to the server
//   and reading the header) and sets up the decoding inside play(), which on the UI thread would
//   hold the window's frames while a video opens.
class VideoController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool playRequested READ playRequested NOTIFY playRequestedChanged)
    Q_PROPERTY(bool isLooping READ isLooping NOTIFY loopingChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(int orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(qreal volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int loopCount READ loopCount NOTIFY looped)

public:
    VideoController(QUrl source, VideoPlayerOptions options, QObject *parent = nullptr);
    ~VideoController() override;

    // Controllers shared through providers: released (dispose + deleteLater) with the last
    // reference.
    static std::shared_ptr<VideoController> fromFile(const QString &path,
                                                     VideoPlayerOptions options);
    static std::shared_ptr<VideoController> fromNetwork(const QUrl &url,
                                                        VideoPlayerOptions options);
    // `url` read from the file cache's download of it, whose progress `feed` gives.
    static std::shared_ptr<VideoController>
    fromDownload(const QUrl &url, std::shared_ptr<DownloadFeed> feed, VideoPlayerOptions options);
    // `url` from the file `path` of its entry in `cache` (see above).
    static std::shared_ptr<VideoController> fromCacheEntry(FileCache *cache, const QString &url,
                                                           const QString &path,
                                                           VideoPlayerOptions options);

    // Opens the source; completes when the video is ready to play (its duration known),
    // throws std::runtime_error when it cannot be opened or the controller is released first.
    // Several callers may wait; the source is opened once.
    QCoro::Task<> initialize();
    void play();
    void pause();
    void seekTo(qint64 positionMs);
    // 0 (muted) to 1 (full, the default).
    void setVolume(qreal volume);
    void setLooping(bool looping);
    // Stops for good and lets go of the source; views then show nothing.
    void dispose();

    // Frames go to `sink` (a QML VideoOutput's videoSink) until it is removed or destroyed;
    // it gets the last frame at once.
    void addOutput(QVideoSink *sink);
    void removeOutput(QVideoSink *sink);

    const QUrl &source() const { return m_source; }
    // Whether it reads a download of the file cache (and not yet the network instead).
    bool readsDownload() const;
    bool isInitialized() const {
        return m_state == VideoControllerState::Ready || m_state == VideoControllerState::Reopening;
    }
    bool hasError() const { return m_ready.hasFailed(); }
    // A failure worth a report: an address was given and could not be opened
    // (not a controller released first, nor one that had no address at all).
    bool failedToOpen() const {
        return m_state == VideoControllerState::Failed && !m_source.isEmpty();
    }
    // Play was asked for and not since paused, ended or failed (playing starts, or goes on,
    // once it is initialised).
    bool playRequested() const { return m_playRequested; }
    bool isLooping() const { return m_looping; }
    bool isDisposed() const { return m_state == VideoControllerState::Released; }
    // Width over height of the picture as it stands upright (see orientation); 1 until it is
    // known.
    qreal aspectRatio() const { return m_aspectRatio; }
    // The turn, in degrees, that a VideoOutput showing the frames gives them (its
    // `orientation`) so that the picture stands upright: a phone filming in portrait stores
    // landscape frames and marks the file with a rotation. 0 until known, and for a file
    // without one.
    int orientation() const;
    qreal volume() const { return m_volume; }
    qint64 position() const;
    qint64 duration() const;
    int loopCount() const { return m_loopCount; }
    int framesShown() const { return m_framesShown; }
    bool hasSound() const;

signals:
    void initializedChanged();
    void errorChanged();
    void playRequestedChanged();
    void loopingChanged();
    void aspectRatioChanged();
    void orientationChanged();
    void volumeChanged();
    void positionChanged();
    void durationChanged();
    // The video reached its end and started again.
    void looped();
    void ended();

private:
    // Moves to the state `event` leads to; false when it leads nowhere new.
    bool advance(VideoControllerEvent event);
    void open();
    // Opens the cache's file once the cache found it sound; fetches it again otherwise.
    static QCoro::Task<> openCacheEntry(QPointer<VideoController> self);
    // The cache's file is damaged or cannot be played: it leaves the cache and the video is
    // fetched again, from a download of the cache (from the network when it cannot fetch).
    void fetchAgain();
    // Reads the video from `feed`, the file cache's download of it.
    void readDownload(std::shared_ptr<DownloadFeed> feed);
    // The player opens the source afresh: the download's growing file, or the address itself.
    void reopenPlayerSource();
    void onWentToNetwork(qint64 reachedMs);
    void onMediaStatus(QMediaPlayer::MediaStatus status);
    void onLoaded(VideoControllerEvent event);
    // Applies the seek asked for while the player could not take it, then plays if asked to.
    void seekThenPlay();
    void startPlayer();
    void setPlayRequested(bool requested);
    void onError(QMediaPlayer::Error error, const QString &message);
    void onFrame(const QVideoFrame &frame);
    void onBackground();
    void onForeground();
    void restart(bool reopen);
    // A restarted run went two seconds without a frame while playing: opened afresh.
    void onLoopStalled();
    void setAspectRatio(const QSize &size);
    void onRotation();
    void failInitialization(const QString &reason);

    QUrl m_source;
    VideoPlayerOptions m_options;
    VideoControllerState m_state = VideoControllerState::Unopened;
    // The cache and the URL of the entry whose file is the source, until it has been played.
    QPointer<FileCache> m_cache;
    QString m_cacheUrl;
    ThreadedMediaPlayer *m_player = nullptr;
    // The file cache's download the video is read from; null for a file or the network.
    DownloadSource *m_download = nullptr;
    QList<QPointer<QVideoSink>> m_outputs;
    QVideoFrame m_lastFrame;
    Completion m_ready;
    bool m_playRequested = false;
    // Paused by the app going to the background, to play on when it comes back.
    bool m_resumeInForeground = false;
    bool m_looping = false;
    qreal m_volume = 1.0;
    qreal m_aspectRatio = 1.0;
    // The frames' size as decoded (before the turn that stands them upright).
    QSize m_pictureSize;
    // A seek asked for while the player could not take it.
    std::optional<qint64> m_pendingSeek;
    int m_loopCount = 0;
    int m_framesShown = 0;
    // Since the last (re)start: an end that comes much sooner than the video's length is a
    // restart the backend cut short.
    QElapsedTimer m_sinceStart;
    int m_shortRuns = 0;
    // Whether the run playing is one of the loop's restarts (not the first, nor one after a
    // pause); while it plays, the stall timer runs to two seconds after its last frame (each
    // frame only notes its time; the timer, when it fires early, waits out the rest). A source
    // that has never given a frame (sound alone) is not watched.
    bool m_restarted = false;
    QTimer m_loopStall;
    QElapsedTimer m_sinceFrame;
};

} // namespace kinu::media
