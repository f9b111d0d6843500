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
// requests: each waits in waitForRelease() until the next release(), or at
// once while the gate is open (the backend stopping).
class FaultTable {
public:
    void set(const std::string &pathPrefix, Fault fault);
    void clear();
    Fault match(const std::string &path) const;

    // Called on a request's thread: returns after the next release(), or at
    // once while the gate is open.
    void waitForRelease() const;
    // Lets every request waiting so far go on; later ones wait again.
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
