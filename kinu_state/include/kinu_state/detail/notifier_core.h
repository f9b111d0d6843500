#pragma once

#include "kinu_state/disposed_error.h"
#include "kinu_state/ref.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace kinu::state {
template <typename State, typename Arg> class FamilyNotifier;
template <typename State, typename Arg> class FamilyAsyncNotifier;
} // namespace kinu::state

namespace kinu::state::detail {

// Where a notifier's state lives: its element.
template <typename V> class StateHost {
public:
    virtual ~StateHost() = default;
    virtual const V &hostState() = 0;
    virtual void hostSetState(V next) = 0;
};

struct NotifierAccess;

// What every notifier has: its state V (State, or AsyncValue<State>) held by its element, the
// Ref of the element's current build, and a build returning B (State, or QCoro::Task<State>).
// The notifier object lives as long as its element; a rebuild calls build() again on it.
template <typename V, typename B> class NotifierCore {
public:
    virtual ~NotifierCore() = default;
    NotifierCore(const NotifierCore &) = delete;
    NotifierCore &operator=(const NotifierCore &) = delete;

protected:
    NotifierCore() = default;

    // The current state (brought up to date first); rethrows a failed synchronous build's
    // error; throws DisposedError once the element is gone. Valid until the next setState.
    const V &state() const {
        if (m_host == nullptr) {
            throw DisposedError("a notifier's state was read after its provider was disposed");
        }
        return m_host->hostState();
    }

    // Replaces the state; listeners and dependents hear of it unless it equals the old one.
    // Does nothing once the element is gone.
    void setState(V next) {
        if (m_host != nullptr) {
            m_host->hostSetState(std::move(next));
        }
    }

    // The Ref of the current build. An operation that awaits copies it first and checks
    // mounted() after every co_await before touching the notifier again.
    const Ref &ref() const { return m_ref; }

private:
    friend struct NotifierAccess;
    virtual B runBuild() = 0;

    StateHost<V> *m_host = nullptr;
    Ref m_ref;
};

// The elements' access to notifiers.
struct NotifierAccess {
    template <typename V, typename B>
    static void attach(NotifierCore<V, B> &notifier, StateHost<V> *host) {
        notifier.m_host = host;
    }
    template <typename V, typename B> static void setRef(NotifierCore<V, B> &notifier, Ref ref) {
        notifier.m_ref = std::move(ref);
    }
    template <typename V, typename B> static B build(NotifierCore<V, B> &notifier) {
        return notifier.runBuild();
    }
    template <typename S, typename A>
    static void setArg(FamilyNotifier<S, A> &notifier, const std::type_identity_t<A> &arg) {
        notifier.m_arg.emplace(arg);
    }
    template <typename S, typename A>
    static void setArg(FamilyAsyncNotifier<S, A> &notifier, const std::type_identity_t<A> &arg) {
        notifier.m_arg.emplace(arg);
    }
};

} // namespace kinu::state::detail
