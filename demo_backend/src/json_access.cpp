/*
 * Loads JSON files and reads typed values out of parsed JSON, turning a wrong shape into an
 * exception whose text names the value. The typed member readers all go through member(), so a
 * missing key is reported before a wrong type is. References that come back point into the
 * caller's JSON, which must outlive them, while texts and numbers come back as copies.
 */
#include "json_access.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace json = boost::json;

namespace kinu::demo {

json::value loadJsonFile(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    json::value value = json::parse(text.str(), error);
    if (error) {
        throw std::runtime_error(file.string() + ": " + error.message());
    }
    return value;
}

const json::object &asObject(const json::value &value, std::string_view what) {
    if (!value.is_object()) {
        throw JsonShapeError(std::string(what) + " must be an object");
    }
    return value.get_object();
}

const json::array &asArray(const json::value &value, std::string_view what) {
    if (!value.is_array()) {
        throw JsonShapeError(std::string(what) + " must be an array");
    }
    return value.get_array();
}

const json::value &member(const json::object &object, std::string_view key) {
    // Only an absent key is refused here; a key that holds null passes, and the caller decides
    // what null means.
    const auto *value = object.if_contains(key);
    if (value == nullptr) {
        throw JsonShapeError(quotedKey(key) + " is missing");
    }
    return *value;
}

int64_t intMember(const json::object &object, std::string_view key) {
    const auto &value = member(object, key);
    // Boost.JSON parses 3.0 as a double and a whole number just above the int64 range as uint64,
    // so both are refused.
    if (!value.is_int64()) {
        throw JsonShapeError(quotedKey(key) + " must be an integer");
    }
    return value.get_int64();
}

std::string stringMember(const json::object &object, std::string_view key) {
    const auto &value = member(object, key);
    if (!value.is_string()) {
        throw JsonShapeError(quotedKey(key) + " must be a text");
    }
    return std::string(value.get_string());
}

const json::array &arrayMember(const json::object &object, std::string_view key) {
    return asArray(member(object, key), quotedKey(key));
}

std::string quotedKey(std::string_view key) {
    // Built by appends: g++ 12 warns falsely (-Wrestrict) on a one-character
    // literal joined to a temporary text in optimised builds.
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '"').append(key).append(1, '"');
    return quoted;
}

std::optional<int64_t> parseId(std::string_view text) {
    int64_t value = 0;
    const auto *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The empty test comes first because front() needs a character. from_chars accepts a minus
    // sign, so that is refused by hand; "12a" stops at the "a", short of the end, and is refused
    // too, while "007" gives 7.
    if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace kinu::demo
