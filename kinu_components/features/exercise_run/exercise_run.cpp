#include "features/exercise_run/exercise_run.h"

#include "kinu_media/app_lifecycle.h"
#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/audio_session.h"
#include "kinu_media/clock.h"
#include "kinu_media/stop_watch_timer.h"
#include "kinu_media/video_controller.h"

#include <kinu_state/fire_and_forget.h>

namespace kinu {

ExerciseRun::ExerciseRun(Config config, std::shared_ptr<media::VideoController> video,
                         std::shared_ptr<media::Clock> clock, media::AudioSession *session,
                         media::AppLifecycle *lifecycle, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_video(std::move(video))
    , m_clock(std::move(clock))
    , m_session(session)
    , m_lifecycle(lifecycle)
    , m_audio(new media::AudioPlaylistPlayer(this, m_config.withSound)) {}

ExerciseRun::~ExerciseRun() {
    dispose();
}

void ExerciseRun::initState() {
    if (m_video) {
        m_video->setLooping(true);
    }
    const auto preset =
        std::chrono::milliseconds((m_config.durationSeconds + m_config.extraPresetSeconds) * 1000);
    QPointer<ExerciseRun> self(this);
    m_timer = new media::StopWatchTimer(
        m_clock, preset,
        [self](int seconds) {
            if (self) {
                state::fireAndForget(self->onWholeSecond(seconds), "an exercise timing sound");
            }
        },
        [self] {
            if (self && self->m_config.onEnded) {
                self->m_config.onEnded();
            }
        },
        this);
    if (m_lifecycle) {
        connect(m_lifecycle, &media::AppLifecycle::stateChanged, this,
                [this] { didChangeAppLifecycleState(m_lifecycle->inBackground()); });
    }
    if (m_config.startBeforeVideoReady) {
        // The timer counts while the video loads; the audio is set up (and
        // everything asked to play again) once the video is ready, or at once
        // when there is no video to wait for.
        _playTimerVideo();
        if (!m_video) {
            state::fireAndForget(_initAudio(), "setting up the exercise audio");
            return;
        }
    }
    state::fireAndForget(startWhenVideoReady(), "starting an exercise");
}

QCoro::Task<> ExerciseRun::startWhenVideoReady() {
    QPointer<ExerciseRun> self(this);
    // Not a reference of its own: the wait would keep the video (and so itself) alive after
    // the run and its page let go of it. A video released during the wait fails it.
    const QPointer<media::VideoController> video = m_video.get();
    if (!video) {
        co_return;
    }
    try {
        co_await video->initialize();
    } catch (...) {
        // A video that cannot be opened leaves the run waiting: full timer, no audio.
        co_return;
    }
    if (!self || self->m_disposed) {
        co_return;
    }
    state::fireAndForget(self->_initAudio(), "setting up the exercise audio");
    self->resumeWithVideo();
}

void ExerciseRun::resumeWithVideo() {
    if (m_paused) {
        // Paused while the video loaded (a dialog opened over it, the pause
        // control): the run stays as the user left it until play.
        return;
    }
    if (!m_config.startBeforeVideoReady) {
        _playTimerVideo();
        return;
    }
    // The timer was not waiting for the video: it counts on, or stays held
    // where the info button holds it. The video and the audio join it now.
    m_video->play();
    m_audio->play();
    emit changed();
}

QCoro::Task<> ExerciseRun::_initAudio() {
    QPointer<ExerciseRun> self(this);
    if (m_session) {
        co_await m_session->configure(media::AudioSessionConfiguration::speech());
    }
    // The playlist is the player's source from its creation, so handing it
    // over cannot fail here.
    if (self && !self->m_disposed) {
        state::fireAndForget(self->_setInitialPlaylist(), "filling the exercise playlist");
    }
}

QCoro::Task<> ExerciseRun::_setInitialPlaylist() {
    fillInitialPlaylist();
    co_return;
}

void ExerciseRun::fillInitialPlaylist() {
    m_audio->clear();
    const AudioSettings settings = m_config.settings ? m_config.settings() : AudioSettings{};
    if (settings.audioName) {
        m_audio->append(m_config.audioNameAddress);
    }
    if (settings.formTips) {
        m_audio->append(m_config.audioCueAddress);
    }
}

void ExerciseRun::_playTimerVideo(bool restart) {
    if (m_disposed) {
        return;
    }
    m_started = true;
    m_paused = false;
    m_timer->start();
    if (m_video) {
        m_video->play();
    }
    if (restart) {
        state::fireAndForget(_setInitialPlaylist(), "rebuilding the exercise playlist");
    }
    m_audio->play();
    emit changed();
}

void ExerciseRun::_stopTimerVideo() {
    if (m_disposed) {
        return;
    }
    m_paused = true;
    m_timer->stop();
    if (m_video) {
        m_video->pause();
    }
    m_audio->stop();
    emit changed();
}

void ExerciseRun::_restartExercise() {
    if (m_disposed) {
        return;
    }
    m_audio->stop();
    // The playlist is rebuilt (name and tips from the current settings, the
    // timing sounds of the previous run gone) before the timer is reset: the
    // reset reports the full duration at once, and for an exercise of 3 s or
    // less that already is a timing moment whose sound goes into the new
    // playlist, so nothing may clear the playlist after it.
    fillInitialPlaylist();
    m_audio->seekToItem(0);
    m_timer->reset();
    if (m_video) {
        m_video->seekTo(0);
    }
    _playTimerVideo();
}

QCoro::Task<> ExerciseRun::addTimingSound(const char *asset) {
    const AudioSettings settings = m_config.settings ? m_config.settings() : AudioSettings{};
    if (!settings.timingCues) {
        co_return;
    }
    m_audio->append(media::AudioPlaylistPlayer::assetSource(QString::fromLatin1(asset)));
    m_audio->seekToItem(m_audio->count() - 1);
}

QCoro::Task<> ExerciseRun::_addHalwaySound() {
    return addTimingSound(kHalfWaySound);
}

QCoro::Task<> ExerciseRun::_addCountDowndSound() {
    return addTimingSound(kCountdownSound);
}

QCoro::Task<> ExerciseRun::onWholeSecond(int seconds) {
    QPointer<ExerciseRun> self(this);
    if (seconds == m_config.durationSeconds / 2) {
        co_await _addHalwaySound();
        if (!self || self->m_disposed) {
            co_return;
        }
        m_audio->play();
    }
    if (seconds == 3) {
        co_await _addCountDowndSound();
        if (!self || self->m_disposed) {
            co_return;
        }
        m_audio->play();
    }
}

void ExerciseRun::didChangeAppLifecycleState(bool inBackground) {
    if (inBackground && !m_disposed) {
        m_audio->stop();
    }
}

bool ExerciseRun::isRunning() const {
    return m_timer != nullptr && m_timer->isRunning();
}

void ExerciseRun::dispose() {
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (m_timer) {
        m_timer->dispose();
    }
    m_audio->dispose();
    if (m_lifecycle) {
        disconnect(m_lifecycle, nullptr, this, nullptr);
    }
    // A shared video belongs to its provider; only this run's reference goes.
    m_video.reset();
}

} // namespace kinu
