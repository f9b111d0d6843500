#pragma once

#include "kinu_state/detail/element_base.h"
#include "kinu_state/detail/guarded.h"
#include "kinu_state/detail/listener.h"

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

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
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        if (!m_value) {
            throw std::logic_error(name().toStdString() + " has no value yet");
        }
        return *m_value;
    }

    // The value as it is now, kept alive for a caller that runs user code with it; null while
    // the element holds an error or has no value yet.
    std::shared_ptr<const V> snapshot() const { return m_error ? nullptr : m_value; }

protected:
    void setValue(V next) {
        if (!m_error && m_value && sameValue(*m_value, next)) {
            return;
        }
        std::shared_ptr<const V> previous = m_error ? nullptr : m_value;
        auto current = std::make_shared<const V>(std::move(next));
        m_value = current;
        m_error = nullptr;
        notify([&](ListenerBase &listener) {
            auto &typed = static_cast<Listener<V> &>(listener);
            if (typed.onValue) {
                typed.onValue(previous.get(), *current);
            }
        });
    }

    void setError(std::exception_ptr error) {
        m_value.reset();
        m_error = std::move(error);
        notify([](ListenerBase &listener) {
            if (listener.onError) {
                listener.onError();
            }
        });
    }

private:
    // Tells the watching dependents first, then the other listeners. A watch
    // only marks its dependent out of date, so a callback (a companion that
    // builds a new page from the module's new keys, say) reads every provider
    // this change reaches already marked, and so rebuilt on its read, never
    // the value the change made stale.
    template <typename Call> void notify(const Call &call) {
        const std::vector<std::shared_ptr<ListenerBase>> listeners = listenerSnapshot();
        for (const bool watches : {true, false}) {
            for (const auto &listener : listeners) {
                if (listener->target == this && listener->isWatch() == watches) {
                    guarded(QStringLiteral("a listener of ") + name(), [&] { call(*listener); });
                }
            }
        }
    }

    static bool sameValue(const V &a, const V &b) {
        if constexpr (std::equality_comparable<V>) {
            return a == b;
        } else {
            return false;
        }
    }

    std::shared_ptr<const V> m_value;
    std::exception_ptr m_error;
};

} // namespace kinu::state::detail
