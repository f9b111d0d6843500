#pragma once

#include "kinu_media/app_lifecycle.h"

#include <QtCore/QPointer>

namespace kinu::media {

// The options every video controller of the module is made with.
struct VideoPlayerOptions {
    // The video's sound mixes with the module's other audio (the exercise cues keep playing).
    // On a desktop every output mixes, so this holds without anything to set.
    bool mixWithOthers = true;
    // Off: the video pauses while the app is in the background (and resumes on return if it
    // was playing). Needs `lifecycle`.
    bool allowBackgroundPlayback = false;
    QPointer<AppLifecycle> lifecycle;
    // Off: the video plays without sound even when there is an audio device.
    bool withSound = true;

    bool operator==(const VideoPlayerOptions &) const = default;
};

} // namespace kinu::media
