#pragma once

#include "demo_backend/fault.h"

#include <map>
#include <mutex>
#include <string>

namespace kinu::demo {

// The injected faults by path prefix. A request gets the fault of the longest
// prefix that its path starts with, or none.
class FaultTable {
public:
    void set(const std::string &pathPrefix, Fault fault);
    void clear();
    Fault match(const std::string &path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

} // namespace kinu::demo
