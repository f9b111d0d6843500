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
        result.m_loading = false;
        result.m_value.emplace(std::move(value));
        return result;
    }

    static AsyncValue error(std::exception_ptr exception) {
        AsyncValue result;
        result.m_loading = false;
        result.m_error = exception ? std::move(exception)
                                   : std::make_exception_ptr(
                                         std::logic_error("AsyncValue error without an exception"));
        return result;
    }

    bool isLoading() const { return m_loading; }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_error != nullptr; }

    // The value; rethrows the error, or throws std::logic_error while loading without a value.
    const T &value() const {
        if (m_value) {
            return *m_value;
        }
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        throw std::logic_error("AsyncValue::value() while loading");
    }

    const T *valueOrNull() const { return m_value ? &*m_value : nullptr; }

    std::exception_ptr error() const { return m_error; }

    // Loading, keeping this value's data if it has some.
    AsyncValue toLoading() const {
        AsyncValue result;
        result.m_value = m_value;
        return result;
    }

    // Loading equals loading, data compares by value (never equal when T has no operator==),
    // errors compare by the identity of the exception.
    friend bool operator==(const AsyncValue &a, const AsyncValue &b) {
        if (a.m_loading != b.m_loading || a.m_error != b.m_error ||
            a.m_value.has_value() != b.m_value.has_value()) {
            return false;
        }
        if (!a.m_value) {
            return true;
        }
        if constexpr (std::equality_comparable<T>) {
            return *a.m_value == *b.m_value;
        } else {
            return false;
        }
    }

private:
    bool m_loading = true;
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

} // namespace kinu::state
