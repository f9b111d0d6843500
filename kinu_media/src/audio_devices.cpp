/*
 * Sound counts as available when Qt lists at least one audio output.
 */
#include "kinu_media/audio_devices.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>

namespace kinu::media {

bool audioOutputAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace kinu::media
