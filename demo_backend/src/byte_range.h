#pragma once

#include <cstdint>
#include <string_view>

namespace kinu::demo {

// The part of a file that a "Range" header asks for. Only single byte ranges
// are answered partially; anything else (no header, other units, several
// ranges, a malformed range) gets the whole file, as HTTP allows.
struct ByteRange {
    enum class Kind { Whole, Partial, Unsatisfiable };

    Kind kind = Kind::Whole;
    uint64_t first = 0;
    uint64_t length = 0;

    static ByteRange parse(std::string_view header, uint64_t fileSize);
};

} // namespace kinu::demo
