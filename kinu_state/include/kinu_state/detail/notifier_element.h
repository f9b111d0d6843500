/*
 * Runs a notifier whose build() returns its state directly. The element's build() creates the
 * notifier if needed, gives it a Ref for the new scope, calls it, and stores the returned state or
 * the caught exception. Between builds the notifier reads and replaces that same stored value
 * through StateHost, until released() ends the link on disposal.
 */
#pragma once

#include "kinu_state/detail/notifier_core.h"
#include "kinu_state/detail/typed_element.h"
#include "kinu_state/ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kinu::state::detail {

// The element of a NotifierProvider<N>: makes the notifier on its first build, keeps it for its
// whole life, and calls its build() on every (re)build.
template <typename N>
class NotifierElement final : public TypedElement<typename N::StateType>,
                              private StateHost<typename N::StateType> {
public:
    using State = typename N::StateType;
    using Create = std::function<std::shared_ptr<N>()>;
    using Prepare = std::function<void(N &)>;

    NotifierElement(Graph &graph, ProviderKey key, QString name, Lifetime lifetime, Create create,
                    Prepare prepare)
        : TypedElement<State>(graph, std::move(key), std::move(name), lifetime)
        , m_create(std::move(create))
        , m_prepare(std::move(prepare)) {}

    // A build() that throws leaves an existing notifier in place, so it is still returned here;
    // only a failed creation leads to the throwing branch.
    N &notifier() {
        this->ensureFresh();
        if (!m_notifier) {
            this->stored(); // rethrows why the notifier could not be made
            throw std::logic_error("no notifier for " + this->name().toStdString());
        }
        return *m_notifier;
    }

protected:
    void build(const std::shared_ptr<BuildScope> &scope) override {
        // Both outcomes are kept outside the guard's scope, so building() is already false when
        // the value or error is stored, and setState() called from then on is not rejected.
        std::optional<State> result;
        std::exception_ptr error;
        {
            typename ElementBase::BuildingGuard guard(*this);
            try {
                ensureNotifier();
                NotifierAccess::setRef(*m_notifier, RefAccess::make(scope));
                result.emplace(NotifierAccess::build(*m_notifier));
            } catch (...) {
                error = std::current_exception();
            }
        }
        if (error) {
            this->setError(error);
        } else {
            this->setValue(std::move(*result));
        }
    }

    void released() override {
        if (m_notifier) {
            // The cast is needed because a bare nullptr gives the attach template no StateHost
            // type to deduce from.
            NotifierAccess::attach(*m_notifier, static_cast<StateHost<State> *>(nullptr));
            m_notifier.reset();
        }
    }

private:
    void ensureNotifier() {
        if (m_notifier) {
            return;
        }
        std::shared_ptr<N> created = m_create();
        if (!created) {
            throw std::logic_error("the notifier factory of " + this->name().toStdString() +
                                   " returned null");
        }
        m_prepare(*created);
        NotifierAccess::attach(*created, static_cast<StateHost<State> *>(this));
        m_notifier = std::move(created);
    }

    const State &hostState() override {
        // During a build the stored value is read as it stands, since bringing it up to date would
        // need the very build that is running.
        return this->building() || this->disposed() ? this->stored() : this->current();
    }

    void hostSetState(State next) override {
        // The value build() returns is stored right after it ends and would overwrite a state set
        // here.
        if (this->building()) {
            throw std::logic_error("setState while " + this->name().toStdString() +
                                   " builds: build() returns the state");
        }
        this->setValue(std::move(next));
    }

    Create m_create;
    Prepare m_prepare;
    std::shared_ptr<N> m_notifier;
};

} // namespace kinu::state::detail
