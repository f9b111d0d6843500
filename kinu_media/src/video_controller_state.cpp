/*
 * Works out, without side effects, which state a video controller moves to on an event, an event
 * that does not apply giving back the same state, and supplies the words for states and events in
 * log lines.
 */
#include "kinu_media/video_controller_state.h"

namespace kinu::media {

using State = VideoControllerState;
using Event = VideoControllerEvent;

VideoControllerState nextVideoControllerState(VideoControllerState state,
                                              VideoControllerEvent event) {
    // Release wins over every state, Failed included. Released itself stays as it is, so a second
    // release shows no change.
    if (event == Event::Release) {
        return State::Released;
    }
    switch (state) {
    case State::Unopened:
        switch (event) {
        case Event::Open:
            return State::Opening;
        case Event::Fail:
            return State::Failed;
        default:
            return state;
        }
    case State::Opening:
        switch (event) {
        case Event::Loaded:
        // Whichever report comes first ends the opening; Ready then ignores the other.
        case Event::Buffered:
            return State::Ready;
        case Event::Fail:
            return State::Failed;
        default:
            return state;
        }
    case State::Ready:
        // A failure reported once the video has loaded does not change the state, here or in
        // Reopening.
        return event == Event::Reopen ? State::Reopening : state;
    case State::Reopening:
        // Buffered is not enough here, unlike in Opening: playback resumes on Loaded.
        return event == Event::Loaded ? State::Ready : state;
    case State::Failed:
    case State::Released:
        return state;
    }
    return state;
}

const char *name(VideoControllerState state) {
    switch (state) {
    case State::Unopened:
        return "unopened";
    case State::Opening:
        return "opening";
    case State::Ready:
        return "ready";
    case State::Reopening:
        return "reopening";
    case State::Failed:
        return "failed";
    case State::Released:
        return "released";
    }
    return "?";
}

const char *name(VideoControllerEvent event) {
    switch (event) {
    case Event::Open:
        return "open";
    case Event::Loaded:
        return "loaded";
    case Event::Buffered:
        return "buffered";
    case Event::Reopen:
        return "reopen";
    case Event::Fail:
        return "fail";
    case Event::Release:
        return "release";
    }
    return "?";
}

} // namespace kinu::media
