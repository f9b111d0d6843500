/*
 * Turns a shared notifier definition and an optional argument into keys and elements. A family
 * holds one definition and makes members from it, each adding its own argument box. Elements get
 * their factory and preparation step as closures that share ownership of the definition.
 */
#pragma once

#include "kinu_state/detail/provider_key.h"
#include "kinu_state/detail/sources.h"

#include <functional>
#include <memory>
#include <utility>

namespace kinu::state::detail {

// A cheap copyable reference to a notifier provider (or a member of a notifier family).
template <typename N> class NotifierHandleBase {
public:
    using OverrideFn = std::function<std::shared_ptr<N>()>;

    const QString &name() const { return source_->name; }
    Lifetime lifetime() const { return source_->lifetime; }
    // The definition's address is the origin, so copies of a handle give equal keys; a null
    // argument matches only another null one.
    ProviderKey key() const { return ProviderKey{source_.get(), arg_}; }

protected:
    NotifierHandleBase(std::shared_ptr<const NotifierSource<N>> source,
                       std::shared_ptr<const ArgBoxBase> arg)
        : source_(std::move(source))
        , arg_(std::move(arg)) {}

    template <typename E>
    std::shared_ptr<ElementBase> makeNotifierElement(Graph &graph, OverrideFn replacement) const {
        typename E::Create create;
        if (replacement) {
            create = std::move(replacement);
        } else {
            // Capturing the shared pointer keeps the definition alive as long as the element, so
            // the address used in its key cannot be reused meanwhile.
            create = [source = source_] {
                return source->create();
            };
        }
        // Preparation is separate from creation, so a notifier from a replacement factory still
        // receives its family argument.
        typename E::Prepare prepare = [source = source_, arg = arg_](N &notifier) {
            source->prepare(notifier, arg.get());
        };
        return std::make_shared<E>(graph, key(), name(), lifetime(), std::move(create),
                                   std::move(prepare));
    }

private:
    std::shared_ptr<const NotifierSource<N>> source_;
    std::shared_ptr<const ArgBoxBase> arg_;
};

// What a notifier family shares; `Member` is the provider type of one member.
template <typename Member, typename N, typename Arg> class NotifierFamily {
public:
    using FamilyOverrideFn = std::function<std::shared_ptr<N>()>;

    // The member for `arg`: equal arguments give the same element.
    Member operator()(Arg arg) const {
        // Each call allocates a new box, yet two calls with 7 name the same element because keys
        // compare the boxes by hash and value, not by address.
        return Member(source_, std::make_shared<const ArgBox<Arg>>(std::move(arg)));
    }

    const QString &name() const { return source_->name; }
    Lifetime lifetime() const { return source_->lifetime; }
    const void *origin() const { return source_.get(); }

    // Used by the container for overrideWith(family, factory).
    std::shared_ptr<ElementBase> makeOverriddenMember(Graph &graph, const ProviderKey &key,
                                                      const FamilyOverrideFn &replacement) const {
        // Reuses the box already in the key, so the member's key has the same argument without
        // unboxing it.
        return Member(source_, key.arg).makeElement(graph, replacement);
    }

protected:
    NotifierFamily(QAnyStringView name, Lifetime lifetime)
        : source_(std::make_shared<const FamilyNotifierSource<N, Arg>>(name.toString(), lifetime)) {
    }

private:
    std::shared_ptr<const NotifierSource<N>> source_;
};

} // namespace kinu::state::detail
