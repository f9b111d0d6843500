#pragma once

#include "demo_backend/recorded_request.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kinu::demo {

// What the backend has received and sent, for tests to read while the server
// threads keep writing to it.
class RequestJournal {
public:
    void record(RecordedRequest request);
    // Counts body bytes that were handed to the socket for `path`.
    void addBytesServed(const std::string &path, uint64_t bytes);

    std::vector<RecordedRequest> requests() const;
    uint64_t bytesServed(const std::string &path) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, uint64_t> bytesServed_;
};

} // namespace kinu::demo
