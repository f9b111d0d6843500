/*
 * Ties a notifier definition to the elements made from it. A handle pairs a shared source with an
 * optional argument box; together they form the key, and makeNotifierElement() turns them into the
 * create and prepare functions an element runs. A family holds one source and makes a member
 * handle for each argument.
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

    const QString &name() const { return m_source->name; }
    Lifetime lifetime() const { return m_source->lifetime; }
    ProviderKey key() const { return ProviderKey{m_source.get(), m_arg}; }

protected:
    NotifierHandleBase(std::shared_ptr<const NotifierSource<N>> source,
                       std::shared_ptr<const ArgBoxBase> arg)
        : m_source(std::move(source))
        , m_arg(std::move(arg)) {}

    template <typename E>
    std::shared_ptr<ElementBase> makeNotifierElement(Graph &graph, OverrideFn replacement) const {
        typename E::Create create;
        // An empty replacement means no override, so the source's own factory is used.
        if (replacement) {
            create = std::move(replacement);
        } else {
            create = [source = m_source] {
                return source->create();
            };
        }
        // Prepare runs on a replacement's notifier too. Its captured source also stays alive as
        // long as the element, whose key holds only the raw origin pointer.
        typename E::Prepare prepare = [source = m_source, arg = m_arg](N &notifier) {
            source->prepare(notifier, arg.get());
        };
        return std::make_shared<E>(graph, key(), name(), lifetime(), std::move(create),
                                   std::move(prepare));
    }

private:
    std::shared_ptr<const NotifierSource<N>> m_source;
    std::shared_ptr<const ArgBoxBase> m_arg;
};

// What a notifier family shares; `Member` is the provider type of one member.
template <typename Member, typename N, typename Arg> class NotifierFamily {
public:
    using FamilyOverrideFn = std::function<std::shared_ptr<N>()>;

    // The member for `arg`: equal arguments give the same element.
    Member operator()(Arg arg) const {
        // Calling this twice with 5 makes two boxes, but ProviderKey compares hash and value, so
        // both handles have equal keys.
        return Member(m_source, std::make_shared<const ArgBox<Arg>>(std::move(arg)));
    }

    const QString &name() const { return m_source->name; }
    Lifetime lifetime() const { return m_source->lifetime; }
    // Matches the origin in its members' keys, because they share this source.
    const void *origin() const { return m_source.get(); }

    // Used by the container for overrideWith(family, factory).
    std::shared_ptr<ElementBase> makeOverriddenMember(Graph &graph, const ProviderKey &key,
                                                      const FamilyOverrideFn &replacement) const {
        // Reusing the key's box gives the element an equal key. The replacement takes no argument;
        // prepare receives the box instead.
        return Member(m_source, key.arg).makeElement(graph, replacement);
    }

protected:
    NotifierFamily(QAnyStringView name, Lifetime lifetime)
        : m_source(
              std::make_shared<const FamilyNotifierSource<N, Arg>>(name.toString(), lifetime)) {}

private:
    std::shared_ptr<const NotifierSource<N>> m_source;
};

} // namespace kinu::state::detail
