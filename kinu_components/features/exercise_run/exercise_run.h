#pragma once

#include "features/exercise_run/audio_settings.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif

#include <functional>
#include <memory>

namespace kinu::media {
class AppLifecycle;
class AudioPlaylistPlayer;
class AudioSession;
class Clock;
class StopWatchTimer;
class VideoController;
} // namespace kinu::media

namespace kinu {

// One exercise being performed: the looping video, the count-down timer and
// the audio playlist (spoken name, form tips, then the half-way and countdown
// sounds jumped to at their moments). The prescription player and the
// workout exercise screen each own one for as long as they show an exercise.
class ExerciseRun : public QObject {
    Q_OBJECT

public:
    struct Config {
        qint64 durationSeconds = 0;
        // The workout's timer runs one second longer than its duration.
        int extraPresetSeconds = 0;
        QString audioNameAddress; // the spoken exercise name
        QString audioCueAddress;  // the spoken form tips
        // The workout starts its timer without waiting for the video; its
        // audio is still set up once the video is ready.
        bool startBeforeVideoReady = false;
        // Read each time a setting is needed, never watched.
        std::function<AudioSettings()> settings;
        // When the timer reaches 0.
        std::function<void()> onEnded;
        bool withSound = true;
    };

    static inline const char *kHalfWaySound = "assets/audio/audio-half-way.mp3";
    static inline const char *kCountdownSound = "assets/audio/audio-countdown.mp3";

    ExerciseRun(Config config, std::shared_ptr<media::VideoController> video,
                std::shared_ptr<media::Clock> clock, media::AudioSession *session,
                media::AppLifecycle *lifecycle, QObject *parent = nullptr);
    ~ExerciseRun() override;

    // Sets the run up; it starts once the video is ready.
    void initState();
    QCoro::Task<> _initAudio();
    QCoro::Task<> _setInitialPlaylist();
    // Starts or resumes; with `restart` the playlist is rebuilt from the settings.
    void _playTimerVideo(bool restart = false);
    void _stopTimerVideo();
    // From the full duration, with name and tips again and no timing sounds.
    void _restartExercise();
    QCoro::Task<> _addHalwaySound();
    QCoro::Task<> _addCountDowndSound();
    // Going to the background stops the audio; the timer keeps counting.
    void didChangeAppLifecycleState(bool inBackground);
    void dispose();

    media::StopWatchTimer *timer() const { return m_timer; }
    media::VideoController *video() const { return m_video.get(); }
    media::AudioPlaylistPlayer *audio() const { return m_audio; }
    // Started once the video was ready (or at once for the workout).
    bool started() const { return m_started; }
    bool isRunning() const;

signals:
    // Redraw: the run was started, paused, resumed or restarted.
    void changed();

private:
    // Empties the playlist and appends the spoken name and tips as the settings say.
    void fillInitialPlaylist();
    QCoro::Task<> onWholeSecond(int seconds);
    QCoro::Task<> addTimingSound(const char *asset);
    QCoro::Task<> startWhenVideoReady();
    // Once the video is ready: what waited for it plays, unless the run was
    // paused meanwhile.
    void resumeWithVideo();

    Config m_config;
    std::shared_ptr<media::VideoController> m_video;
    std::shared_ptr<media::Clock> m_clock;
    QPointer<media::AudioSession> m_session;
    QPointer<media::AppLifecycle> m_lifecycle;
    media::StopWatchTimer *m_timer = nullptr;
    media::AudioPlaylistPlayer *m_audio = nullptr;
    bool m_started = false;
    // Paused by the user (the pause control, a dialog opened over the run)
    // and not played since.
    bool m_paused = false;
    bool m_disposed = false;
};

} // namespace kinu
