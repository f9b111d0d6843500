/*
 * Plays one asset sound as soon as the module is attached. attached() ties the player to the app's
 * background signal, then launches playOnce, a coroutine that configures the audio session and
 * only afterwards queues and starts the sound. The player is a child of this object and is
 * disposed before it goes.
 */
#include "features/workout/presentation/workout_exercise/session_sound_player.h"

#include "companion/module_handle.h"
#include "kinu_media/app_lifecycle.h"
#include "kinu_media/audio_playlist_player.h"
#include "kinu_media/audio_session.h"
#include "kinu_media/media_providers.h"

#include <kinu_state/fire_and_forget.h>

#include <QtCore/QPointer>

namespace kinu {

namespace {

// Everything comes in by value, so the coroutine's frame keeps its own copies across the co_await;
// the QPointer turns null if the screen and its player are deleted meanwhile, hence the test
// before playing.
QCoro::Task<> playOnce(QPointer<media::AudioPlaylistPlayer> player,
                       std::shared_ptr<media::AudioSession> session, QString source) {
    try {
        co_await session->configure(media::AudioSessionConfiguration::speech());
    } catch (...) {
        // The sound is only a greeting: without a session the screen stays silent.
        co_return;
    }
    if (player) {
        player->append(media::AudioPlaylistPlayer::assetSource(source));
        player->play();
    }
}

} // namespace

SessionSoundPlayer::SessionSoundPlayer(QObject *parent)
    : ModuleCompanion(parent)
    , m_audio(new media::AudioPlaylistPlayer(this)) {}

SessionSoundPlayer::~SessionSoundPlayer() {
    m_audio->dispose();
}

void SessionSoundPlayer::setSource(const QString &source) {
    if (source != m_source) {
        m_source = source;
        emit sourceChanged();
    }
}

void SessionSoundPlayer::attached(ModuleHandle &module) {
    state::Container &container = module.container();
    const std::shared_ptr<media::AppLifecycle> lifecycle = container.read(appLifecycleProvider);
    connect(lifecycle.get(), &media::AppLifecycle::background, m_audio,
            &media::AudioPlaylistPlayer::stop);
    state::fireAndForget(playOnce(m_audio, container.read(audioSessionProvider), m_source),
                         "playing a session sound");
}

} // namespace kinu
