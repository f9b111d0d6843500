/*
 * Mirrors three audio settings from one of two providers into QML properties and sends the setters
 * back to that provider's notifier. The holder picks the provider and has to be set before
 * attached() stores the container and subscribes. The setters do not touch the mirrored fields;
 * those change when the listeners report a new value.
 */
#include "features/prescription/provider/audio_settings_content_model.h"

#include "companion/module_handle.h"
#include "features/prescription/provider/prescription_audio_settings_controller.h"
#include "features/workout/presentation/workout_exercise/audio_settings_controller.h"

namespace kinu {

void AudioSettingsContentModel::setHolder(Holder holder) {
    // Once attached, the listeners are bound to one provider; a later switch would make apply()
    // write to the other.
    if (holder != m_holder && m_container == nullptr) {
        m_holder = holder;
        emit holderChanged();
    }
}

template <typename Provider> void AudioSettingsContentModel::follow(const Provider &provider) {
    m_audioNameSubscription = m_container->listen(
        provider.select(&AudioSettings::audioName),
        [this](const bool *, bool on) {
            m_audioName = on;
            emit audioNameChanged();
        },
        true);
    m_timingCuesSubscription = m_container->listen(
        provider.select(&AudioSettings::timingCues),
        [this](const bool *, bool on) {
            m_timingCues = on;
            emit timingCuesChanged();
        },
        true);
    m_formTipsSubscription = m_container->listen(
        provider.select(&AudioSettings::formTips),
        [this](const bool *, bool on) {
            m_formTips = on;
            emit formTipsChanged();
        },
        true);
}

void AudioSettingsContentModel::attached(ModuleHandle &module) {
    // Stored before follow(), which listens through it; from here on the holder is fixed.
    m_container = &module.container();
    if (m_holder == Holder::Prescription) {
        follow(prescriptionAudioSettingsControllerProvider);
    } else {
        follow(audioSettingsControllerProvider);
    }
}

// The two notifiers differ in type, so the operations take them as AudioSettingsHolder. Before
// attachment an operation is dropped, not queued.
template <typename Operation> void AudioSettingsContentModel::apply(Operation operation) {
    if (m_container == nullptr) {
        return;
    }
    if (m_holder == Holder::Prescription) {
        operation(m_container->read(prescriptionAudioSettingsControllerProvider.notifier()));
    } else {
        operation(m_container->read(audioSettingsControllerProvider.notifier()));
    }
}

void AudioSettingsContentModel::setAudioName() {
    apply([](AudioSettingsHolder &holder) { holder.setAudioName(); });
}

void AudioSettingsContentModel::setTimingCues() {
    apply([](AudioSettingsHolder &holder) { holder.setTimingCues(); });
}

void AudioSettingsContentModel::setFormTips() {
    apply([](AudioSettingsHolder &holder) { holder.setFormTips(); });
}

} // namespace kinu
