#pragma once

#include "kinu_state/detail/built_provider.h"
#include "kinu_state/detail/value_element.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/ref.h"
#include "kinu_state/selection.h"

#include <QtCore/QAnyStringView>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kinu::state {

// A plain provider: `build(Ref) -> T`, run synchronously when its element is created and on
// every rebuild. A build that throws leaves the error in the element: reading or watching the
// provider rethrows it. Also the type of one member of a ProviderFamily<T, Arg>.
//
//   inline const Provider<int> answerProvider{"answerProvider", [](Ref) { return 42; },
//                                             Lifetime::KeepAlive};
template <typename T> class Provider : public detail::BuiltProvider<T, detail::ValueElement<T>> {
    using Base = detail::BuiltProvider<T, detail::ValueElement<T>>;

public:
    using Value = T;
    using OverrideFn = typename Base::OverrideFn;
    using OverrideValue = T;

    template <typename F>
    requires std::is_invocable_r_v<T, F &, Ref> Provider(QAnyStringView name, F build,
                                                         Lifetime lifetime = Lifetime::AutoDispose)
        : Base(name, std::move(build), lifetime) {}

    // A part of the value: `select(&Record::field)` or `select([](const T &v) { ... })`.
    template <typename F> Selection<Provider, F> select(F selector) const {
        return Selection<Provider, F>(*this, std::move(selector));
    }

    static OverrideFn buildFromValue(T value) {
        return [value](Ref) {
            return value;
        };
    }

private:
    template <typename, typename, typename> friend class detail::BuildFamily;
    Provider(std::shared_ptr<const detail::BuildSource<T>> source,
             std::shared_ptr<const detail::ArgBoxBase> arg)
        : Base(std::move(source), std::move(arg)) {}
};

} // namespace kinu::state
