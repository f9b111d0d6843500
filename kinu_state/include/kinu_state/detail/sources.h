/*
 * Keeps what is needed to build a provider's value or notifier behind a const interface that plain
 * providers and family members share. The caller passes a type-erased argument: the family
 * variants unbox it to Arg, the plain ones ignore it. A notifier takes two steps, create() and
 * then prepare(), both before its build runs.
 */
#pragma once

#include "kinu_state/detail/notifier_core.h"
#include "kinu_state/detail/provider_key.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/ref.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <utility>

// The definitions behind provider handles: shared by a provider and all copies of it, or by a
// family and all its members. The address of a definition is the identity of its elements.
namespace kinu::state::detail {

template <typename R> class BuildSource {
public:
    BuildSource(QString providerName, Lifetime providerLifetime)
        : name(std::move(providerName))
        , lifetime(providerLifetime) {}
    virtual ~BuildSource() = default;
    virtual R build(Ref ref, const ArgBoxBase *arg) const = 0;

    const QString name;
    const Lifetime lifetime;
};

template <typename R> class PlainBuildSource final : public BuildSource<R> {
public:
    PlainBuildSource(QString name, Lifetime lifetime, std::function<R(Ref)> build)
        : BuildSource<R>(std::move(name), lifetime)
        , m_build(std::move(build)) {}
    R build(Ref ref, const ArgBoxBase *) const override { return m_build(std::move(ref)); }

private:
    // One callable serves each call of build(), so state kept inside it carries over from one
    // build to the next.
    std::function<R(Ref)> m_build;
};

template <typename R, typename Arg> class FamilyBuildSource final : public BuildSource<R> {
public:
    FamilyBuildSource(QString name, Lifetime lifetime, std::function<R(Ref, Arg)> build)
        : BuildSource<R>(std::move(name), lifetime)
        , m_build(std::move(build)) {}
    // For labelProvider(3) with Arg = int, the box yields 3 and the callable runs as m_build(ref,
    // 3).
    R build(Ref ref, const ArgBoxBase *arg) const override {
        return m_build(std::move(ref), unboxArgument<Arg>(arg));
    }

private:
    std::function<R(Ref, Arg)> m_build;
};

template <typename N> class NotifierSource {
public:
    NotifierSource(QString providerName, Lifetime providerLifetime)
        : name(std::move(providerName))
        , lifetime(providerLifetime) {}
    virtual ~NotifierSource() = default;

    // Each call makes a separate N by default construction, which is why a family argument has to
    // arrive later, through prepare().
    std::shared_ptr<N> create() const { return std::make_shared<N>(); }
    // Gives a family member's notifier its argument.
    virtual void prepare(N &, const ArgBoxBase *) const {}

    const QString name;
    const Lifetime lifetime;
};

template <typename N, typename Arg> class FamilyNotifierSource final : public NotifierSource<N> {
public:
    using NotifierSource<N>::NotifierSource;
    // Must run before the notifier's runBuild() or arg(), since both dereference an optional that
    // starts empty.
    void prepare(N &notifier, const ArgBoxBase *arg) const override {
        NotifierAccess::setArg(notifier, unboxArgument<Arg>(arg));
    }
};

} // namespace kinu::state::detail
