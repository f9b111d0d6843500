/*
 * Checks JSON values against a list of expected keys and types. allHaveShape() applies hasShape()
 * to each element, and hasShape() asks fits() about each member it finds. The first mismatch ends
 * the check and is returned as a message containing the offending JSON.
 */
#include "json_shape.h"

namespace json = boost::json;

namespace kinu::demo::testing {

namespace {

// Integer means a value held as int64, so 1.0, which Boost.JSON parses as a double, does not fit.
bool fits(const json::value &value, Kind kind) {
    switch (kind) {
    case Kind::Integer:
        return value.is_int64();
    case Kind::Text:
        return value.is_string();
    case Kind::Boolean:
        return value.is_bool();
    case Kind::Array:
        return value.is_array();
    case Kind::Object:
        return value.is_object();
    case Kind::TextOrNull:
        return value.is_string() || value.is_null();
    case Kind::IntegerOrNull:
        return value.is_int64() || value.is_null();
    case Kind::ObjectOrNull:
        return value.is_object() || value.is_null();
    case Kind::IntegerOrText:
        return value.is_int64() || value.is_string();
    }
    // Every Kind returns above. With no default case, compilers can warn when a new Kind is not
    // handled.
    return false;
}

} // namespace

::testing::AssertionResult hasShape(const json::value &value, const Shape &shape) {
    if (!value.is_object()) {
        return ::testing::AssertionFailure() << "not an object: " << json::serialize(value);
    }
    const auto &object = value.get_object();
    // Only the listed keys are looked at, so additional members in the object are accepted.
    for (const auto &field : shape) {
        const auto *member = object.if_contains(field.key);
        if (member == nullptr) {
            if (field.optional) {
                continue;
            }
            return ::testing::AssertionFailure()
                   << "\"" << field.key << "\" missing in " << json::serialize(value);
        }
        if (!fits(*member, field.kind)) {
            return ::testing::AssertionFailure()
                   << "\"" << field.key << "\" has the wrong type in " << json::serialize(value);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult allHaveShape(const json::value &array, const Shape &shape) {
    // An empty array is refused because the loop below would otherwise succeed without having
    // checked anything.
    if (!array.is_array() || array.get_array().empty()) {
        return ::testing::AssertionFailure() << "not a non-empty array: " << json::serialize(array);
    }
    for (const auto &element : array.get_array()) {
        if (auto result = hasShape(element, shape); !result) {
            return result;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace kinu::demo::testing
