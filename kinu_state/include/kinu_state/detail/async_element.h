#pragma once

#include "kinu_state/async_value.h"
#include "kinu_state/detail/settle_awaiter.h"
#include "kinu_state/detail/typed_element.h"
#include "kinu_state/disposed_error.h"
#include "kinu_state/fire_and_forget.h"
#include "kinu_state/ref.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace kinu::state::detail {

// The element of an asynchronous provider. Each build gets a generation number; the build's
// task is driven to its end by a fire-and-forget coroutine, whose result is stored only if the
// build is still the current one and the element still exists. A superseded or orphaned build
// just finishes into nothing: the container never destroys a frame it still resumes.
template <typename T> class AsyncElement : public TypedElement<AsyncValue<T>> {
public:
    using TypedElement<AsyncValue<T>>::TypedElement;
    using DataType = T;

    std::weak_ptr<AsyncElement> weakSelf() {
        return std::static_pointer_cast<AsyncElement>(this->shared_from_this());
    }

    // Completes with the element's value once it is not loading (now or later), or throws its
    // error; throws DisposedError if the element goes away first. A pending await keeps an
    // auto-dispose element alive.
    static QCoro::Task<T> awaitSettled(std::weak_ptr<AsyncElement> weak) {
        QString name;
        for (;;) {
            std::shared_ptr<WaitSlot<T>> slot;
            {
                auto element = weak.lock();
                if (!element || element->disposed()) {
                    throw DisposedError(
                        (QStringLiteral("%1 was disposed before its value loaded").arg(name))
                            .toStdString());
                }
                name = element->name();
                const AsyncValue<T> &value = element->current();
                if (!value.isLoading()) {
                    co_return value.value();
                }
                slot = element->addWaiter();
            }
            co_await SettleAwaiter<T>(slot);
            if (slot->settled) {
                co_return slot->settled->value();
            }
        }
    }

protected:
    // Starts the build; runs synchronously until the build's first suspension.
    virtual QCoro::Task<T> start(Ref ref) = 0;
    // What must stay alive while the build's coroutine runs (the notifier of an async notifier).
    virtual std::shared_ptr<void> retainDuringBuild() { return nullptr; }

    void build(const std::shared_ptr<BuildScope> &scope) final {
        const std::uint64_t generation = ++m_generation;
        const auto previous = this->snapshot();
        this->setValue(previous ? previous->toLoading() : AsyncValue<T>::loading());
        QCoro::Task<T> task;
        try {
            typename ElementBase::BuildingGuard guard(*this);
            task = start(RefAccess::make(scope));
        } catch (...) {
            this->setValue(AsyncValue<T>::error(std::current_exception()));
            return;
        }
        const QByteArray what = this->name().toUtf8() + " build";
        fireAndForget(drive(std::move(task), weakSelf(), generation, retainDuringBuild()),
                      what.constData());
    }

    bool isCurrentBuild(std::uint64_t generation) const {
        return !this->disposed() && generation == m_generation;
    }

private:
    static QCoro::Task<> drive(QCoro::Task<T> task, std::weak_ptr<AsyncElement> weak,
                               std::uint64_t generation, std::shared_ptr<void> retained) {
        std::optional<AsyncValue<T>> outcome;
        try {
            outcome.emplace(AsyncValue<T>::data(co_await task));
        } catch (...) {
            outcome.emplace(AsyncValue<T>::error(std::current_exception()));
        }
        {
            // The finished build's frame goes before what it was kept alive with.
            QCoro::Task<T> finished = std::move(task);
        }
        retained.reset();
        auto element = weak.lock();
        if (element && element->isCurrentBuild(generation)) {
            element->setValue(std::move(*outcome));
        }
    }

    std::shared_ptr<WaitSlot<T>> addWaiter() {
        auto slot = std::make_shared<WaitSlot<T>>();
        auto listener = std::make_shared<Listener<AsyncValue<T>>>();
        listener->kind = ListenerKind::Await;
        listener->onValue = [slot](const AsyncValue<T> *, const AsyncValue<T> &next) {
            if (!next.isLoading()) {
                fire(slot, &next);
            }
        };
        listener->onDisposed = [slot] {
            fire<T>(slot, nullptr);
        };
        slot->listener = listener;
        this->attach(listener, nullptr);
        return slot;
    }

    std::uint64_t m_generation = 0;
};

} // namespace kinu::state::detail
