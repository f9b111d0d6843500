#pragma once

#include <stdexcept>

namespace kinu::state {

// Thrown when a `Ref` is used after its element was disposed or its build superseded, when a
// notifier's state is read after its element was disposed, and when an awaited value's element
// is disposed before the value arrived.
class DisposedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kinu::state
