#pragma once

namespace kinu::demo {

// A misbehaviour injected for every request whose path starts with a given
// prefix (DemoBackend::setFault). Fields combine: a hold, then a delay, happen
// first.
struct Fault {
    // Answer with this status and a short JSON body instead of the real reply.
    int status = 0;
    // Keep the status but send a body cut off in the middle, which is no JSON.
    bool malformedBody = false;
    // Keep the answer back until DemoBackend::releaseHeld() (or stop()), so
    // that a test sees the state before the answer for as long as it needs.
    bool hold = false;
    // Wait this long before answering.
    int delayMs = 0;
    // Send the body at this many bytes a second, in even pieces, as a slow
    // link would. With `delayMs` as its latency, {.delayMs = 150,
    // .bytesPerSecond = 125'000} is a phone's 1 Mbit/s link 150 ms away.
    int bytesPerSecond = 0;
    // Announce the full length, send about half of the body, then close the
    // connection (a download that breaks off mid-media).
    bool dropConnection = false;
};

} // namespace kinu::demo
