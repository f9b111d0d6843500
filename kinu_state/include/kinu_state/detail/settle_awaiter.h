#pragma once

#include "kinu_state/async_value.h"
#include "kinu_state/detail/element_base.h"
#include "kinu_state/detail/listener.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace kinu::state::detail {

// One pending `p.future()`: the coroutine waiting, and the settled value (data or error) once
// the element left the loading state. Empty `settled` after firing means the element went away.
template <typename T> struct WaitSlot {
    std::coroutine_handle<> handle;
    std::optional<AsyncValue<T>> settled;
    bool fired = false;
    std::weak_ptr<ListenerBase> listener;
};

// Resumes the waiting coroutine on a later event-loop turn, never from inside the container's
// own notification, and never twice.
template <typename T> void resumeLater(const std::shared_ptr<WaitSlot<T>> &slot) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [slot] {
            if (auto handle = std::exchange(slot->handle, nullptr)) {
                handle.resume();
            }
        },
        Qt::QueuedConnection);
}

template <typename T>
void fire(const std::shared_ptr<WaitSlot<T>> &slot, const AsyncValue<T> *settled) {
    if (slot->fired) {
        return;
    }
    slot->fired = true;
    if (settled != nullptr) {
        slot->settled = *settled;
    }
    if (auto listener = slot->listener.lock(); listener && listener->target) {
        listener->target->removeListener(listener.get());
    }
    if (slot->handle) {
        resumeLater(slot);
    }
}

template <typename T> class SettleAwaiter {
public:
    explicit SettleAwaiter(std::shared_ptr<WaitSlot<T>> slot)
        : m_slot(std::move(slot)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        m_slot->handle = handle;
        if (m_slot->fired) {
            resumeLater(m_slot);
        }
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<WaitSlot<T>> m_slot;
};

} // namespace kinu::state::detail
