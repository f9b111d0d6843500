/*
 * Turns the text of a Range header and a file size into a first byte and a length. Syntax it does
 * not handle falls back to the whole file, while a well-formed range that covers no byte is
 * unsatisfiable. A partial result has a length of at least 1 and ends inside the file.
 */
#include "byte_range.h"

#include <charconv>
#include <optional>

namespace kinu::demo {

namespace {

// The entire text must be digits: a sign, a space, an empty text or a value beyond 64 bits gives
// nullopt.
std::optional<uint64_t> number(std::string_view text) {
    uint64_t value = 0;
    const auto *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

ByteRange whole(uint64_t fileSize) {
    return {ByteRange::Kind::Whole, 0, fileSize};
}

ByteRange unsatisfiable() {
    return {ByteRange::Kind::Unsatisfiable, 0, 0};
}

} // namespace

ByteRange ByteRange::parse(std::string_view header, uint64_t fileSize) {
    constexpr std::string_view unit = "bytes=";
    if (!header.starts_with(unit)) {
        return whole(fileSize);
    }
    const std::string_view rangeText = header.substr(unit.size());
    const auto dash = rangeText.find('-');
    if (rangeText.find(',') != std::string_view::npos || dash == std::string_view::npos) {
        return whole(fileSize);
    }
    const std::string_view firstText = rangeText.substr(0, dash);
    const std::string_view lastText = rangeText.substr(dash + 1);

    if (firstText.empty()) {
        // "-N": the last N bytes.
        const auto suffix = number(lastText);
        if (!suffix) {
            return whole(fileSize);
        }
        if (*suffix == 0 || fileSize == 0) {
            return unsatisfiable();
        }
        // With 1000 bytes, "-200" gives first 800 and length 200, and "-5000" is cut to first 0
        // and length 1000.
        const uint64_t length = *suffix < fileSize ? *suffix : fileSize;
        return {Kind::Partial, fileSize - length, length};
    }

    const auto first = number(firstText);
    if (!first) {
        return whole(fileSize);
    }
    uint64_t last = fileSize == 0 ? 0 : fileSize - 1;
    if (!lastText.empty()) {
        const auto requestedLast = number(lastText);
        if (!requestedLast || *requestedLast < *first) {
            return whole(fileSize);
        }
        if (*requestedLast < last) {
            last = *requestedLast;
        }
    }
    // Also catches an empty file, for which last is a mere placeholder.
    if (*first >= fileSize) {
        return unsatisfiable();
    }
    // Both ends are inclusive, hence the 1: "900-5000" of 1000 bytes has last cut to 999 and
    // length 100.
    return {Kind::Partial, *first, last - *first + 1};
}

} // namespace kinu::demo
