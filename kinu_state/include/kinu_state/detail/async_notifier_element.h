/*
 * Keeps one notifier object across the rebuilds of an asynchronous provider and ties it to the
 * element storing its state. A start() that finds no notifier creates, prepares and attaches one;
 * each start() then hands it the new Ref and runs its build. The notifier's state reads and writes
 * come back through the private StateHost base until released() cuts that link.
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
        , create_(std::move(create))
        , prepare_(std::move(prepare)) {}

    N &notifier() {
        this->ensureFresh();
        if (!notifier_) {
            const AsyncValue<State> &value = this->stored();
            // When create_ or prepare_ threw inside start(), build() stored the exception as the
            // error value, so the caller gets the original one.
            if (value.hasError()) {
                std::rethrow_exception(value.error());
            }
            throw std::logic_error("no notifier for " + this->name().toStdString());
        }
        return *notifier_;
    }

protected:
    QCoro::Task<State> start(Ref ref) override {
        if (!notifier_) {
            std::shared_ptr<N> created = create_();
            if (!created) {
                throw std::logic_error("the notifier factory of " + this->name().toStdString() +
                                       " returned null");
            }
            // The member is assigned last, so a throw here leaves it null and the next build
            // creates a notifier again.
            prepare_(*created);
            NotifierAccess::attach(*created, static_cast<StateHost<AsyncValue<State>> *>(this));
            notifier_ = std::move(created);
        }
        NotifierAccess::setRef(*notifier_, std::move(ref));
        return NotifierAccess::build(*notifier_);
    }

    std::shared_ptr<void> retainDuringBuild() override { return notifier_; }

    void released() override {
        if (notifier_) {
            // A running build may still hold the notifier; once detached, its state() throws
            // DisposedError and its setState() does nothing.
            NotifierAccess::attach(*notifier_,
                                   static_cast<StateHost<AsyncValue<State>> *>(nullptr));
            notifier_.reset();
        }
    }

private:
    const AsyncValue<State> &hostState() override {
        // During start() this is already the loading value: a rebuild after data 5 sees loading
        // with 5.
        return this->building() || this->disposed() ? this->stored() : this->current();
    }

    // The generation stays the same, so a build still running later stores its result over this
    // state.
    void hostSetState(AsyncValue<State> next) override { this->setValue(std::move(next)); }

    Create create_;
    Prepare prepare_;
    std::shared_ptr<N> notifier_;
};

} // namespace kinu::state::detail
