#pragma once

#include <QtCore/QDebug>

namespace kinu::media {

// Where a video controller is in its life. What it was asked to do (play, pause, seek) is kept
// beside this: it applies in whichever state the controller is.
enum class VideoControllerState {
    // Made; its source not opened yet.
    Unopened,
    // Its source is being readied (a cached file checked, a download's index awaited) or opened
    // by the player; a seek asked for meanwhile waits.
    Opening,
    // Initialised: the player has the video and takes play, pause and seek at once.
    Ready,
    // Initialised, its source opened afresh (a restart the backend cut short, a download that
    // broke off and goes on from the network): the waiting seek and play are applied once the
    // player has loaded it again.
    Reopening,
    // Its source could not be opened; it never plays.
    Failed,
    // Released: stopped for good, its source let go.
    Released,
};

// What happens to a video controller.
enum class VideoControllerEvent {
    // Its initialisation was asked for (the source is opened once).
    Open,
    // The player loaded the source.
    Loaded,
    // The player buffers or has buffered the source (it may say so before saying it loaded).
    Buffered,
    // The player is given the source again.
    Reopen,
    // The source cannot be played.
    Fail,
    // The controller is released.
    Release,
};

// The state `event` leads to from `state`; the same state for an event that changes nothing
// there. Before initialisation a buffering report counts as loaded; while the source is opened
// afresh only the load of the new opening does (what the player reports while letting go of the
// old one is not that). Once initialised, a player's error is the video's and the controller
// stays initialised.
VideoControllerState nextVideoControllerState(VideoControllerState state,
                                              VideoControllerEvent event);

const char *name(VideoControllerState state);
const char *name(VideoControllerEvent event);

inline QDebug operator<<(QDebug debug, VideoControllerState state) {
    return debug << name(state);
}

} // namespace kinu::media
