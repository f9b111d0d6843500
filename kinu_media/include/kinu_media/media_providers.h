#pragma once

#include "kinu_media/app_lifecycle.h"
#include "kinu_media/audio_session.h"
#include "kinu_media/clock.h"
#include "kinu_media/real_clock.h"

#include <kinu_state/kinu_state.h>

#include <memory>

namespace kinu {

// Foreground and background of the app, for everything that pauses in the background.
inline const state::Provider<std::shared_ptr<media::AppLifecycle>> appLifecycleProvider{
    "appLifecycleProvider", [](state::Ref) { return std::make_shared<media::AppLifecycle>(); },
    state::Lifetime::KeepAlive};

// The app's one audio session.
inline const state::Provider<std::shared_ptr<media::AudioSession>> audioSessionProvider{
    "audioSessionProvider", [](state::Ref) { return std::make_shared<media::AudioSession>(); },
    state::Lifetime::KeepAlive};

// The clock the timers run on; tests and UI flows override it with a FakeClock they advance.
inline const state::Provider<std::shared_ptr<media::Clock>> clockProvider{
    "clockProvider",
    [](state::Ref) -> std::shared_ptr<media::Clock> {
        return std::make_shared<media::RealClock>();
    },
    state::Lifetime::KeepAlive};

} // namespace kinu
