#pragma once

#include "kinu_state/detail/operations.h"
#include "kinu_state/disposed_error.h"

#include <memory>

namespace kinu::state {

// A hold on the container that outlives the build it was taken from (`Ref::container()`), for
// the last steps of work that must be carried out once it has begun even when the element
// that began it is gone: the backend accepted a submission, so the list is marked for
// reloading and the submission counted, whether or not the page is still there. It does not
// keep the container alive: once the container is being destroyed, alive() is false and
// using the handle throws DisposedError.
class ContainerHandle {
public:
    // Not alive.
    ContainerHandle() = default;
    explicit ContainerHandle(std::weak_ptr<detail::Graph *> graph)
        : m_graph(std::move(graph)) {}

    bool alive() const {
        const std::shared_ptr<detail::Graph *> graph = m_graph.lock();
        return graph && *graph != nullptr;
    }

    // As Container::read and Container::invalidate.
    template <typename P> decltype(auto) read(const P &provider) const {
        return detail::read(graph(), provider);
    }
    template <typename P> void invalidate(const P &provider) const {
        detail::invalidate(graph(), provider);
    }

private:
    detail::Graph &graph() const {
        const std::shared_ptr<detail::Graph *> graph = m_graph.lock();
        if (!graph || *graph == nullptr) {
            throw DisposedError("a container handle was used after its container was destroyed");
        }
        return **graph;
    }

    std::weak_ptr<detail::Graph *> m_graph;
};

} // namespace kinu::state
