/*
 * Keeps received requests and per-path byte counts behind one mutex, which each method holds for
 * its whole body, so threads can write while others read.
 */
#include "request_journal.h"

namespace kinu::demo {

void RequestJournal::record(RecordedRequest request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

void RequestJournal::addBytesServed(const std::string &path, uint64_t bytes) {
    const std::lock_guard lock(mutex_);
    bytesServed_[path] += bytes;
}

std::vector<RecordedRequest> RequestJournal::requests() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy, made under the lock, so the caller can go through it while new requests
    // arrive.
    return requests_;
}

uint64_t RequestJournal::bytesServed(const std::string &path) const {
    const std::lock_guard lock(mutex_);
    const auto it = bytesServed_.find(path);
    return it == bytesServed_.end() ? 0 : it->second;
}

void RequestJournal::clear() {
    const std::lock_guard lock(mutex_);
    // Both stores are emptied under one lock, so no reader sees only one of them cleared.
    requests_.clear();
    bytesServed_.clear();
}

} // namespace kinu::demo
