#pragma once

#include <QtCore/QString>

#include <exception>
#include <utility>

namespace kinu::state::detail {

// Logs an exception thrown by user code the container called (a listener, an onDispose
// callback) with its full message, so the container stays consistent and nothing is lost.
void reportFailure(const QString &where, const std::exception_ptr &error);

template <typename F> void guarded(const QString &where, F &&call) {
    try {
        std::forward<F>(call)();
    } catch (...) {
        reportFailure(where, std::current_exception());
    }
}

} // namespace kinu::state::detail
