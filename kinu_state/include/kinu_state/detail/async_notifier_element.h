/*
 * Runs a notifier whose build() returns a coroutine task: start() creates the notifier if there is
 * none, hands it the new build's Ref, and returns the task to AsyncElement. The notifier reaches
 * back through StateHost, reading its state with hostState() and replacing it with hostSetState().
 * released() cuts that link before dropping the element's own reference.
 */
#pragma once

#include "kinu_state/detail/async_element.h"
#include "kinu_state/detail/notifier_core.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kinu::state::detail {

// The element of an AsyncNotifierProvider<N>: makes the notifier on its first build and keeps
// it; every (re)build awaits its build(). The notifier is retained by the running build, so a
// build outliving its element still has a live `this`.
template <typename N>
class AsyncNotifierElement final : public AsyncElement<typename N::StateType>,
                                   private StateHost<AsyncValue<typename N::StateType>> {
public:
    using State = typename N::StateType;
    using Create = std::function<std::shared_ptr<N>()>;
    using Prepare = std::function<void(N &)>;

    AsyncNotifierElement(Graph &graph, ProviderKey key, QString name, Lifetime lifetime,
                         Create create, Prepare prepare)
        : AsyncElement<State>(graph, std::move(key), std::move(name), lifetime)
        , m_create(std::move(create))
        , m_prepare(std::move(prepare)) {}

    // Creation can fail, so a missing notifier is reported with the error the build stored, if
    // there is one.
    N &notifier() {
        this->ensureFresh();
        if (!m_notifier) {
            const AsyncValue<State> &value = this->stored();
            if (value.hasError()) {
                std::rethrow_exception(value.error());
            }
            throw std::logic_error("no notifier for " + this->name().toStdString());
        }
        return *m_notifier;
    }

protected:
    QCoro::Task<State> start(Ref ref) override {
        if (!m_notifier) {
            std::shared_ptr<N> created = m_create();
            if (!created) {
                throw std::logic_error("the notifier factory of " + this->name().toStdString() +
                                       " returned null");
            }
            m_prepare(*created);
            NotifierAccess::attach(*created, static_cast<StateHost<AsyncValue<State>> *>(this));
            // Assigned last: if the factory or prepare throws, the member stays null and the next
            // start() tries creation again.
            m_notifier = std::move(created);
        }
        NotifierAccess::setRef(*m_notifier, std::move(ref));
        return NotifierAccess::build(*m_notifier);
    }

    std::shared_ptr<void> retainDuringBuild() override { return m_notifier; }

    void released() override {
        if (m_notifier) {
            // A running build may still hold the notifier; with a null host its state() throws
            // DisposedError and its setState() does nothing.
            NotifierAccess::attach(*m_notifier,
                                   static_cast<StateHost<AsyncValue<State>> *>(nullptr));
            m_notifier.reset();
        }
    }

private:
    const AsyncValue<State> &hostState() override {
        return this->building() || this->disposed() ? this->stored() : this->current();
    }

    // Accepts a state even while building() is true, unlike NotifierElement, which throws.
    void hostSetState(AsyncValue<State> next) override { this->setValue(std::move(next)); }

    Create m_create;
    Prepare m_prepare;
    std::shared_ptr<N> m_notifier;
};

} // namespace kinu::state::detail
