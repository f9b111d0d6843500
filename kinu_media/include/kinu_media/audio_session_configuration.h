#pragma once

namespace kinu::media {

// How the app's audio behaves towards the platform and other apps. The notions are those of the
// phone platforms: a category and a mode (iOS), a content type, a usage and a kind of audio
// focus (Android), and what to do when another app asks the module to duck.
struct AudioSessionConfiguration {
    enum class Category { Ambient, SoloAmbient, Playback };
    enum class Mode { Default, SpokenAudio };
    enum class ContentType { Unknown, Speech, Music };
    enum class Usage { Media, Game, AssistanceSonification };
    enum class FocusGain { Gain, GainTransient, GainTransientMayDuck };

    Category category = Category::SoloAmbient;
    Mode mode = Mode::Default;
    ContentType contentType = ContentType::Unknown;
    Usage usage = Usage::Media;
    FocusGain focusGain = FocusGain::Gain;
    // Pause rather than lower the volume when another app ducks the audio.
    bool pauseWhenDucked = false;

    // Spoken audio: the exercise names, form tips and timing sounds.
    static AudioSessionConfiguration speech() {
        return {Category::Playback, Mode::SpokenAudio, ContentType::Speech,
                Usage::Media,       FocusGain::Gain,   true};
    }

    bool operator==(const AudioSessionConfiguration &) const = default;
};

} // namespace kinu::media
