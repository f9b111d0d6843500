#pragma once

#include "demo_backend/fault.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace kinu::demo {

// The injected faults by path prefix. A request gets the fault of the longest
// prefix that its path starts with, or none. Also the gate of the held
// requests: each waits in waitForRelease() until the first release() after
// its match, or at once while the gate is open (the backend stopping).
class FaultTable {
public:
    // A request's fault, and the releases counted when it was matched.
    struct Match {
        Fault fault;
        std::uint64_t releasesSeen = 0;
    };

    void set(const std::string &pathPrefix, Fault fault);
    void clear();
    Match match(const std::string &path) const;

    // Called on a request's thread with its match: returns once a release()
    // came after the match (at once if one already has), or while the gate
    // is open. So a release lets go of every request matched before it, even
    // one that has not started waiting yet.
    void waitForRelease(const Match &match) const;
    // Lets every request matched so far go on; later ones wait again.
    void release();
    // Open, nothing waits (and every waiting request goes on); closed, holds
    // wait for release().
    void setGateOpen(bool open);

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    std::map<std::string, Fault> faults_;
    std::uint64_t releases_ = 0;
    bool gateOpen_ = false;
};

} // namespace kinu::demo
