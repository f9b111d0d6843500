#pragma once

#include "kinu_state/detail/element_base.h"
#include "kinu_state/detail/guarded.h"
#include "kinu_state/detail/listener.h"

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kinu::state::detail {

// An element holding a value of type V (T, a notifier's State, or AsyncValue<T>) or the error its
// synchronous build threw. Setting an equal value notifies nobody.
template <typename V> class TypedElement : public ElementBase {
public:
    using Value = V;
    using ElementBase::ElementBase;

    // The up-to-date value; rethrows the error of a failed build.
    const V &current() {
        ensureFresh();
        return stored();
    }

    // The value as it is now, without bringing it up to date.
    const V &stored() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
        if (!value_) {
            throw std::logic_error(name().toStdString() + " has no value yet");
        }
        return *value_;
    }

    // The value as it is now, kept alive for a caller that runs user code with it; null while
    // the element holds an error or has no value yet.
    std::shared_ptr<const V> snapshot() const { return error_ ? nullptr : value_; }

protected:
    void setValue(V next) {
        if (!error_ && value_ && sameValue(*value_, next)) {
            return;
        }
        std::shared_ptr<const V> previous = error_ ? nullptr : value_;
        auto current = std::make_shared<const V>(std::move(next));
        value_ = current;
        error_ = nullptr;
        for (const auto &listener : listenerSnapshot()) {
            auto *typed = static_cast<Listener<V> *>(listener.get());
            if (typed->target == this && typed->onValue) {
                guarded(QStringLiteral("a listener of ") + name(),
                        [&] { typed->onValue(previous.get(), *current); });
            }
        }
    }

    void setError(std::exception_ptr error) {
        value_.reset();
        error_ = std::move(error);
        for (const auto &listener : listenerSnapshot()) {
            if (listener->target == this && listener->onError) {
                guarded(QStringLiteral("a listener of ") + name(), [&] { listener->onError(); });
            }
        }
    }

private:
    static bool sameValue(const V &a, const V &b) {
        if constexpr (std::equality_comparable<V>) {
            return a == b;
        } else {
            return false;
        }
    }

    std::shared_ptr<const V> value_;
    std::exception_ptr error_;
};

} // namespace kinu::state::detail
