#pragma once

#include <QtCore/QtGlobal>

namespace kinu::media {

// How long a player's sound must have been quiet (paused or ended) before the player lets go of
// its decoder, and with it the audio sink: a new source, a stop, the player's end. Qt 6.4's
// PulseAudio sink asks the server to drain on each underrun and gives the drain a pointer to
// itself, so a sink deleted while such a drain is still on its way is called back after it is
// gone. In this time the sink's buffer (100 ms in the backend) plays out and every drain is
// answered, with room for a loaded machine.
inline constexpr qint64 kAudioSettleMs = 300;

} // namespace kinu::media
