#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kinu::demo {

// A JSON value (a fixture or a request body) that does not have the shape
// the backend needs. The message says which value and why.
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and parses a JSON file; throws std::runtime_error naming the file.
boost::json::value loadJsonFile(const std::filesystem::path &file);

const boost::json::object &asObject(const boost::json::value &value, std::string_view what);
const boost::json::array &asArray(const boost::json::value &value, std::string_view what);
const boost::json::value &member(const boost::json::object &object, std::string_view key);
int64_t intMember(const boost::json::object &object, std::string_view key);
std::string stringMember(const boost::json::object &object, std::string_view key);
// The key in double quotes, as the shape errors name it.
std::string quotedKey(std::string_view key);
const boost::json::array &arrayMember(const boost::json::object &object, std::string_view key);

// An id written in decimal, as in a path or an object key; none for anything
// else (signs, blanks, overflow).
std::optional<int64_t> parseId(std::string_view text);

} // namespace kinu::demo
