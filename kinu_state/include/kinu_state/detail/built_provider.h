#pragma once

#include "kinu_state/detail/build_handle.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/ref.h"

#include <QtCore/QAnyStringView>

#include <functional>
#include <memory>
#include <utility>

namespace kinu::state::detail {

// What a plain provider and an asynchronous one share: one build function `build(Ref) -> R`
// (or a family's, with its argument), and an element of type E run by that build or by an
// override's replacement for it.
template <typename R, typename E> class BuiltProvider : public BuildHandle<R> {
public:
    using Element = E;
    using OverrideFn = std::function<R(Ref)>;

    // Container-facing: the element of this provider, built by `replacement` if given.
    std::shared_ptr<ElementBase> makeElement(Graph &graph, OverrideFn replacement) const {
        if (!replacement) {
            replacement = [provider = *this](Ref ref) {
                return provider.build(std::move(ref));
            };
        }
        return std::make_shared<Element>(graph, this->key(), this->name(), this->lifetime(),
                                         std::move(replacement));
    }

protected:
    template <typename F>
    BuiltProvider(QAnyStringView name, F build, Lifetime lifetime)
        : BuildHandle<R>(std::make_shared<const PlainBuildSource<R>>(name.toString(), lifetime,
                                                                     OverrideFn(std::move(build))),
                         nullptr) {}
    // A member of a family.
    BuiltProvider(std::shared_ptr<const BuildSource<R>> source,
                  std::shared_ptr<const ArgBoxBase> arg)
        : BuildHandle<R>(std::move(source), std::move(arg)) {}
};

} // namespace kinu::state::detail
