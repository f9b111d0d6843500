#pragma once

#include "features/workout/domain/audio_settings_holder.h"

namespace kinu {

// The workout exercise screen's audio settings.
class AudioSettingsController : public AudioSettingsHolder {};

inline const state::NotifierProvider<AudioSettingsController> audioSettingsControllerProvider{
    "audioSettingsControllerProvider", state::Lifetime::KeepAlive};

} // namespace kinu
