#pragma once

#include <string>

namespace kinu::demo {

// How a DemoBackend is set up. Empty directories mean the defaults compiled
// in from the source tree (demo_backend/data, demo_backend/media) and the
// build tree (media generated while building, such as the benchmark clip).
// Every member has a default, so Options{key} and Options{key, data, media}
// compile without missing-initializer warnings.
struct Options {
    std::string apiKey = {};
    std::string dataDir = {};
    std::string mediaDir = {};
    std::string generatedMediaDir = {};
    // One line per request on stderr: method, path, status. Never headers.
    bool logRequests = false;
};

} // namespace kinu::demo
