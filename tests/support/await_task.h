/*
 * Bridges a coroutine into a synchronous test: a wrapper coroutine stores the task's value or
 * exception in an Outcome on the caller's stack, while waitUntil turns the event loop until its
 * done flag is set.
 */
#pragma once

#include "event_loop.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace kinu::testing {

namespace detail {
template <class T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};
template <> struct Outcome<void> {
    std::exception_ptr error;
    bool done = false;
};

template <class T> QCoro::Task<> collect(QCoro::Task<T> task, Outcome<T> *out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    // Set last, after either path, so that a waiter seeing it finds the value or error already
    // stored.
    out->done = true;
}
} // namespace detail

// Runs the event loop until `task` completes; returns its value or rethrows
// its exception. (QCoro::waitFor would hang on an exception.)
template <class T>
T await(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    detail::Outcome<T> out;
    auto runner = detail::collect(std::move(task), &out);
    if (!waitUntil([&] { return out.done; }, timeout)) {
        throw std::runtime_error("task did not complete in time");
    }
    if (out.error) {
        std::rethrow_exception(out.error);
    }
    if constexpr (!std::is_void_v<T>) {
        // Reached only with done set and no error, so the optional holds a value.
        return std::move(*out.value);
    }
}

} // namespace kinu::testing
