#pragma once

#include <QCoro/QCoroTask>

namespace kinu::state::detail {

// A task that has already completed with `value`.
template <typename T> QCoro::Task<T> readyTask(T value) {
    co_return value;
}

} // namespace kinu::state::detail
