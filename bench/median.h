#pragma once

#include <algorithm>
#include <vector>

namespace kinu::bench {

// The middle value of a set of timings (the upper middle for an even count).
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace kinu::bench
