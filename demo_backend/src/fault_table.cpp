/*
 * Keeps faults by path prefix and blocks held requests on a condition variable until a counter
 * moves or the gate opens. One mutex guards the faults, the counter and the gate.
 */
#include "fault_table.h"

namespace kinu::demo {

void FaultTable::set(const std::string &pathPrefix, Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_[pathPrefix] = fault;
}

void FaultTable::clear() {
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

FaultTable::Match FaultTable::match(const std::string &path) const {
    const std::lock_guard lock(mutex_);
    const Fault *best = nullptr;
    size_t bestLength = 0;
    for (const auto &[prefix, fault] : faults_) {
        // With "/api" and "/api/v1" set, "/api/v1/x" gets the second. The null test lets an empty
        // prefix match, as its length never exceeds 0.
        if (path.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &fault;
            bestLength = prefix.size();
        }
    }
    return {best ? *best : Fault{}, releases_};
}

void FaultTable::waitForRelease(const Match &match) const {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return gateOpen_ || releases_ != match.releasesSeen; });
}

void FaultTable::release() {
    {
        const std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

void FaultTable::setGateOpen(bool open) {
    {
        const std::lock_guard lock(mutex_);
        gateOpen_ = open;
    }
    released_.notify_all();
}

} // namespace kinu::demo
