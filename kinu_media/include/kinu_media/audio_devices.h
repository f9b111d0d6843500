#pragma once

namespace kinu::media {

// Whether the platform has an audio output device. A phone always has one; a server or a CI
// machine may not, and Qt 6.4's FFmpeg backend crashes when a player gets an audio output
// without a device: players then leave their sound out and play silently.
bool audioOutputAvailable();

} // namespace kinu::media
