#pragma once

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace kinu::testing {

// Whether `error` is a plain error: a std::runtime_error and nothing more
// specific, by itself or with the error it was made from nested in it (as
// std::throw_with_nested makes it, so that an error report can still tell
// the failure's kind).
inline bool isPlainError(const std::exception &error) {
    static const std::type_info &nested = []() -> const std::type_info & {
        try {
            try {
                throw 0;
            } catch (...) {
                std::throw_with_nested(std::runtime_error(""));
            }
        } catch (const std::exception &made) {
            return typeid(made);
        }
        return typeid(std::runtime_error);
    }();
    return typeid(error) == typeid(std::runtime_error) || typeid(error) == nested;
}

} // namespace kinu::testing
