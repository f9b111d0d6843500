#pragma once

namespace kinu::state {

// How long an element lives once nobody watches or listens to it any more.
enum class Lifetime {
    KeepAlive,   // as long as its container
    AutoDispose, // disposed on the next event-loop turn after its last watcher or subscription goes
};

} // namespace kinu::state
