/*
 * Calls the provider's function with a Ref tied to the given scope, holds the outcome locally,
 * then publishes it through the base class as a value or an error.
 */
#pragma once

#include "kinu_state/detail/typed_element.h"
#include "kinu_state/ref.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace kinu::state::detail {

// The element of a Provider<T>: runs the build synchronously and stores its value or error.
template <typename T> class ValueElement final : public TypedElement<T> {
public:
    using BuildFn = std::function<T(Ref)>;

    ValueElement(Graph &graph, ProviderKey key, QString name, Lifetime lifetime, BuildFn build)
        : TypedElement<T>(graph, std::move(key), std::move(name), lifetime)
        , m_build(std::move(build)) {}

protected:
    void build(const std::shared_ptr<BuildScope> &scope) override {
        std::optional<T> result;
        std::exception_ptr error;
        {
            // The guard ends with this block, before setValue or setError calls listeners, so
            // their callbacks run after it is gone.
            typename ElementBase::BuildingGuard guard(*this);
            try {
                result.emplace(m_build(RefAccess::make(scope)));
            } catch (...) {
                error = std::current_exception();
            }
        }
        if (error) {
            this->setError(error);
        } else {
            // With T = int, 42 after 42 notifies nobody; 42 after an error does, with a null
            // previous value.
            this->setValue(std::move(*result));
        }
    }

private:
    BuildFn m_build;
};

} // namespace kinu::state::detail
