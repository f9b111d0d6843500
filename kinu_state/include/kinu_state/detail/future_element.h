/*
 * Adapts a stored function returning a QCoro task to AsyncElement: start() passes it the build's
 * Ref and returns its task. The function is called in place, not moved out, so rebuilds can reuse
 * it.
 */
#pragma once

#include "kinu_state/detail/async_element.h"

#include <functional>
#include <utility>

namespace kinu::state::detail {

// The element of a FutureProvider<T>.
template <typename T> class FutureElement final : public AsyncElement<T> {
public:
    using BuildFn = std::function<QCoro::Task<T>(Ref)>;

    FutureElement(Graph &graph, ProviderKey key, QString name, Lifetime lifetime, BuildFn build)
        : AsyncElement<T>(graph, std::move(key), std::move(name), lifetime)
        , m_build(std::move(build)) {}

protected:
    QCoro::Task<T> start(Ref ref) override { return m_build(std::move(ref)); }

private:
    BuildFn m_build;
};

} // namespace kinu::state::detail
