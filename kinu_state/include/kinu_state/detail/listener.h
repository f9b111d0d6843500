#pragma once

#include <functional>

namespace kinu::state::detail {

class ElementBase;

enum class ListenerKind {
    Dependency, // ref.watch(p): rebuild the owner when the value changes
    Selection,  // ref.watch(p.select(f)): rebuild the owner when the selected part changes
    Future,   // ref.watch(p.future()): rebuild the owner when a new build or state replaces the one
              // awaited
    Callback, // ref.listen / container.listen
    Await,    // a pending p.future() task
};

// One listener attached to an element. Every listener keeps an auto-dispose element alive.
class ListenerBase {
public:
    virtual ~ListenerBase() = default;

    bool isWatch() const {
        return kind == ListenerKind::Dependency || kind == ListenerKind::Selection ||
               kind == ListenerKind::Future;
    }

    ListenerKind kind = ListenerKind::Callback;
    ElementBase *target = nullptr;    // the element listened to; null once detached
    ElementBase *owner = nullptr;     // the element whose build attached it; null from outside
    std::function<void()> onError;    // the target's (synchronous) build failed
    std::function<void()> onDisposed; // the target was disposed while attached
};

template <typename V> class Listener final : public ListenerBase {
public:
    std::function<void(const V *previous, const V &next)> onValue;
};

} // namespace kinu::state::detail
