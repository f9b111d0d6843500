/*
 * Pins down the states of AsyncValue and how they compare. Tables of cases go through the loading,
 * data and error states and the reloads made from them with toLoading(), and separate tests cover
 * what value() throws and the comparison of a type without equality. The exceptions shared by the
 * cases are created once, because errors are compared by identity.
 */
#include <kinu_state/async_value.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ks = kinu::state;
using Value = ks::AsyncValue<int>;

namespace {

const std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("offline"));
// Carries the same text as failure but is a separate exception object, so the two pointers differ.
const std::exception_ptr otherFailure = std::make_exception_ptr(std::runtime_error("offline"));

struct StateCase {
    const char *name;
    Value value;
    bool loading;
    bool hasValue;
    bool hasError;
};

TEST(AsyncValue, ReportsItsThreeStatesAndLoadingWithThePreviousValue) {
    // toLoading() keeps a previous value but not a previous error: data(3) reloads with 3 still
    // readable, while a reloaded error has the same flags as plain loading.
    const StateCase cases[] = {
        {"loading", Value::loading(), true, false, false},
        {"default", Value(), true, false, false},
        {"data", Value::data(3), false, true, false},
        {"error", Value::error(failure), false, false, true},
        {"reloading after data", Value::data(3).toLoading(), true, true, false},
        {"reloading after an error", Value::error(failure).toLoading(), true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.isLoading(), c.loading);
        EXPECT_EQ(c.value.hasValue(), c.hasValue);
        EXPECT_EQ(c.value.hasError(), c.hasError);
        EXPECT_EQ(c.value.valueOrNull() != nullptr, c.hasValue);
    }
    EXPECT_EQ(Value::data(3).toLoading().value(), 3);
    EXPECT_EQ(Value::error(failure).error(), failure);
}

TEST(AsyncValue, ValueRethrowsTheErrorAndRefusesWhileLoading) {
    try {
        static_cast<void>(Value::error(failure).value());
        // Reached if value() returns; without it a missing exception would pass unnoticed.
        FAIL() << "value() of an error returned";
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(std::string(error.what()), "offline");
    }
    // std::logic_error does not derive from std::runtime_error, so a value that isn't ready can be
    // told from this stored failure.
    EXPECT_THROW(static_cast<void>(Value::loading().value()), std::logic_error);
}

TEST(AsyncValue, ComparesLoadingAlikeDataByValueAndErrorsByIdentity) {
    struct Case {
        const char *name;
        Value a;
        Value b;
        bool equal;
    };
    const Case cases[] = {
        {"loading, loading", Value::loading(), Value::loading(), true},
        {"same data", Value::data(1), Value::data(1), true},
        {"other data", Value::data(1), Value::data(2), false},
        {"data, loading", Value::data(1), Value::loading(), false},
        {"data, reloading it", Value::data(1), Value::data(1).toLoading(), false},
        {"reloading the same", Value::data(1).toLoading(), Value::data(1).toLoading(), true},
        {"reloading others", Value::data(1).toLoading(), Value::data(2).toLoading(), false},
        {"same error", Value::error(failure), Value::error(failure), true},
        {"equal-looking errors", Value::error(failure), Value::error(otherFailure), false},
        {"error, loading", Value::error(failure), Value::loading(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Checked separately so that both operators are known to agree.
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(AsyncValue, DataWithoutEqualityNeverComparesEqual) {
    struct Opaque {
        int n = 0;
    };
    const auto data = ks::AsyncValue<Opaque>::data(Opaque{1});
    // Opaque has no operator==, so its data can't be shown to be equal, and even an object
    // compared with itself counts as different. Loading holds no value to compare and is
    // unaffected.
    EXPECT_FALSE(data == data);
    EXPECT_TRUE(ks::AsyncValue<Opaque>::loading() == ks::AsyncValue<Opaque>::loading());
}

} // namespace
