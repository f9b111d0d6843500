#pragma once

#include "kinu_state/detail/provider_key.h"
#include "kinu_state/detail/sources.h"

#include <memory>
#include <utility>

namespace kinu::state::detail {

// A cheap copyable reference to a provider whose build returns R (a provider, or a member of a
// family together with its argument).
template <typename R> class BuildHandle {
public:
    const QString &name() const { return m_source->name; }
    Lifetime lifetime() const { return m_source->lifetime; }
    ProviderKey key() const { return ProviderKey{m_source.get(), m_arg}; }
    R build(Ref ref) const { return m_source->build(std::move(ref), m_arg.get()); }

protected:
    BuildHandle(std::shared_ptr<const BuildSource<R>> source, std::shared_ptr<const ArgBoxBase> arg)
        : m_source(std::move(source))
        , m_arg(std::move(arg)) {}

private:
    std::shared_ptr<const BuildSource<R>> m_source;
    std::shared_ptr<const ArgBoxBase> m_arg;
};

// What a family of such providers shares; `Member` is the provider type of one member.
template <typename Member, typename R, typename Arg> class BuildFamily {
public:
    using FamilyOverrideFn = std::function<R(Ref, Arg)>;

    // The member for `arg`: equal arguments give the same element.
    Member operator()(Arg arg) const {
        return Member(m_source, std::make_shared<const ArgBox<Arg>>(std::move(arg)));
    }

    const QString &name() const { return m_source->name; }
    Lifetime lifetime() const { return m_source->lifetime; }
    const void *origin() const { return m_source.get(); }

    // Used by the container for overrideWith(family, build).
    std::shared_ptr<ElementBase> makeOverriddenMember(Graph &graph, const ProviderKey &key,
                                                      const FamilyOverrideFn &replacement) const {
        const Arg arg = unboxArgument<Arg>(key.arg.get());
        const Member member(m_source, key.arg);
        return member.makeElement(
            graph, [replacement, arg](Ref ref) { return replacement(std::move(ref), arg); });
    }

protected:
    template <typename F>
    BuildFamily(QAnyStringView name, F build, Lifetime lifetime)
        : m_source(std::make_shared<const FamilyBuildSource<R, Arg>>(
              name.toString(), lifetime, std::function<R(Ref, Arg)>(std::move(build)))) {}

private:
    std::shared_ptr<const BuildSource<R>> m_source;
};

} // namespace kinu::state::detail
