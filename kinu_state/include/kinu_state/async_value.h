#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kinu::state {

// The value of an asynchronous provider: loading, data or error. While a provider that had data
// rebuilds, its value is "loading with the previous value": isLoading() and hasValue() both hold,
// so a list stays on screen while it reloads. An error carries no value.
template <typename T> class AsyncValue {
public:
    // Loading, without a value.
    AsyncValue() = default;

    static AsyncValue loading() { return AsyncValue(); }

    static AsyncValue data(T value) {
        AsyncValue result;
        result.loading_ = false;
        result.value_.emplace(std::move(value));
        return result;
    }

    static AsyncValue error(std::exception_ptr exception) {
        AsyncValue result;
        result.loading_ = false;
        result.error_ = exception ? std::move(exception)
                                  : std::make_exception_ptr(
                                        std::logic_error("AsyncValue error without an exception"));
        return result;
    }

    bool isLoading() const { return loading_; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return error_ != nullptr; }

    // The value; rethrows the error, or throws std::logic_error while loading without a value.
    const T &value() const {
        if (value_) {
            return *value_;
        }
        if (error_) {
            std::rethrow_exception(error_);
        }
        throw std::logic_error("AsyncValue::value() while loading");
    }

    const T *valueOrNull() const { return value_ ? &*value_ : nullptr; }

    std::exception_ptr error() const { return error_; }

    // Loading, keeping this value's data if it has some.
    AsyncValue toLoading() const {
        AsyncValue result;
        result.value_ = value_;
        return result;
    }

    // Loading equals loading, data compares by value (never equal when T has no operator==),
    // errors compare by the identity of the exception.
    friend bool operator==(const AsyncValue &a, const AsyncValue &b) {
        if (a.loading_ != b.loading_ || a.error_ != b.error_ ||
            a.value_.has_value() != b.value_.has_value()) {
            return false;
        }
        if (!a.value_) {
            return true;
        }
        if constexpr (std::equality_comparable<T>) {
            return *a.value_ == *b.value_;
        } else {
            return false;
        }
    }

private:
    bool loading_ = true;
    std::optional<T> value_;
    std::exception_ptr error_;
};

} // namespace kinu::state
