/*
 * Builds a notifier's state and stores it as the element's value. A build makes the notifier if
 * none exists, gives it a Ref for the current scope, runs its build() and stores the result or the
 * exception. The notifier reaches back through StateHost, which routes its state reads and writes
 * to the value kept in TypedElement. That back pointer is set after preparation and cleared on
 * release.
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
        , create_(std::move(create))
        , prepare_(std::move(prepare)) {}

    // Brings the element up to date first, since a build is what creates the notifier. If creation
    // failed, stored() throws the saved error.
    N &notifier() {
        this->ensureFresh();
        if (!notifier_) {
            this->stored(); // rethrows why the notifier could not be made
            throw std::logic_error("no notifier for " + this->name().toStdString());
        }
        return *notifier_;
    }

protected:
    void build(const std::shared_ptr<BuildScope> &scope) override {
        std::optional<State> result;
        std::exception_ptr error;
        {
            // The guard's scope closes before the result is stored, so listeners run by setValue
            // or setError are called after the guard is gone.
            typename ElementBase::BuildingGuard guard(*this);
            try {
                ensureNotifier();
                // The notifier outlives a single build, so each build replaces its Ref with one
                // made from the new scope.
                NotifierAccess::setRef(*notifier_, RefAccess::make(scope));
                result.emplace(NotifierAccess::build(*notifier_));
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
        if (notifier_) {
            // Another holder of the shared pointer may keep the notifier alive, so it must drop
            // its pointer to this element first.
            NotifierAccess::attach(*notifier_, static_cast<StateHost<State> *>(nullptr));
            notifier_.reset();
        }
    }

private:
    void ensureNotifier() {
        if (notifier_) {
            return;
        }
        std::shared_ptr<N> created = create_();
        if (!created) {
            throw std::logic_error("the notifier factory of " + this->name().toStdString() +
                                   " returned null");
        }
        prepare_(*created);
        NotifierAccess::attach(*created, static_cast<StateHost<State> *>(this));
        // Stored last: if the factory or prepare_ throws, notifier_ stays null and the next build
        // tries again.
        notifier_ = std::move(created);
    }

    const State &hostState() override {
        // During a build, current() would ask this same element to become fresh, so the last
        // stored value is used, which throws if there is none yet.
        return this->building() || this->disposed() ? this->stored() : this->current();
    }

    void hostSetState(State next) override {
        if (this->building()) {
            throw std::logic_error("setState while " + this->name().toStdString() +
                                   " builds: build() returns the state");
        }
        this->setValue(std::move(next));
    }

    Create create_;
    Prepare prepare_;
    std::shared_ptr<N> notifier_;
};

} // namespace kinu::state::detail
