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

} // namespace kinu::demo
