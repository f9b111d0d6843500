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

Fault FaultTable::match(const std::string &path) const {
    const std::lock_guard lock(mutex_);
    const Fault *best = nullptr;
    size_t bestLength = 0;
    for (const auto &[prefix, fault] : faults_) {
        if (path.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &fault;
            bestLength = prefix.size();
        }
    }
    return best ? *best : Fault{};
}

void FaultTable::waitForRelease() const {
    std::unique_lock lock(mutex_);
    const std::uint64_t seen = releases_;
    released_.wait(lock, [&] { return gateOpen_ || releases_ != seen; });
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
