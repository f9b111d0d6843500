#pragma once

#include "features/exercise_run/audio_settings.h"

#include <kinu_state/kinu_state.h>

namespace kinu {

// The operations both settings holders share; they toggle, despite their names.
class AudioSettingsHolder : public state::Notifier<AudioSettings> {
public:
    AudioSettings build() override { return AudioSettings{}; }
    void setAudioName() { setState({!state().audioName, state().timingCues, state().formTips}); }
    void setTimingCues() { setState({state().audioName, !state().timingCues, state().formTips}); }
    void setFormTips() { setState({state().audioName, state().timingCues, !state().formTips}); }
};

} // namespace kinu
