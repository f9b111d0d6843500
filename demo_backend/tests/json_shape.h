#pragma once

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinu::demo::testing {

// The JSON types the module's readers check.
enum class Kind {
    Integer,
    Text,
    Boolean,
    Array,
    Object,
    TextOrNull,
    IntegerOrNull,
    ObjectOrNull,
    // An integer that may also come as its decimal text.
    IntegerOrText,
};

struct Field {
    std::string key;
    Kind kind;
    // An optional key may be missing; when present it must have `kind`.
    bool optional = false;
};

using Shape = std::vector<Field>;

// Whether `value` is an object whose keys have the types of `shape`.
::testing::AssertionResult hasShape(const boost::json::value &value, const Shape &shape);

// Every array element has the shape (and the array is not empty).
::testing::AssertionResult allHaveShape(const boost::json::value &array, const Shape &shape);

} // namespace kinu::demo::testing
