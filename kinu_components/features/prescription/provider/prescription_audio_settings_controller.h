#pragma once

#include "features/workout/domain/audio_settings_holder.h"

namespace kinu {

// The prescription player's audio settings, independent of the workout's.
class PrescriptionAudioSettingsController : public AudioSettingsHolder {};

inline const state::NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider{"prescriptionAudioSettingsControllerProvider",
                                                state::Lifetime::KeepAlive};

} // namespace kinu
