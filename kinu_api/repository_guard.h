#pragma once

// What the repositories built on `KinuApi` share: field-less failure types,
// and the guard that turns an `ApiClientError` into the operation's failure
// (the caught error travels as the nested one) while every other error passes.

#include "kinu_api/api_client_error.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <stdexcept>

namespace kinu {

#define KINU_REPOSITORY_FAILURE(Name)                                                              \
    class Name : public std::runtime_error {                                                       \
    public:                                                                                        \
        Name()                                                                                     \
            : std::runtime_error(#Name) {}                                                         \
    };

template <class Failure, class T> QCoro::Task<T> guardApiErrors(QCoro::Task<T> operation) {
    try {
        co_return co_await std::move(operation);
    } catch (const ApiClientError &) {
        std::throw_with_nested(Failure());
    }
}

} // namespace kinu
