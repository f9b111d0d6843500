/*
 * Looks up headers and parameters of a recorded request. Header names match without regard to
 * letter case, as in HTTP, while parameter names must match exactly.
 */
#include "demo_backend/recorded_request.h"

#include <algorithm>
#include <cctype>

namespace kinu::demo {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string RecordedRequest::header(std::string_view name) const {
    // The first matching header wins; an absent one gives an empty text, which hasHeader tells
    // apart from an empty value.
    for (const auto &[key, value] : headers) {
        if (sameName(key, name)) {
            return value;
        }
    }
    return {};
}

bool RecordedRequest::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [name](const auto &entry) { return sameName(entry.first, name); });
}

std::string RecordedRequest::param(std::string_view name) const {
    const auto it = params.find(std::string(name));
    return it == params.end() ? std::string() : it->second;
}

} // namespace kinu::demo
