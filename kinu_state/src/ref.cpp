/*
 * Gives a build access to its graph and element through the shared build scope. Once the scope is
 * retired, access throws DisposedError, while onDispose() runs its callback immediately.
 */
#include "kinu_state/ref.h"

#include "kinu_state/container_handle.h"

#include "kinu_state/detail/element_base.h"
#include "kinu_state/disposed_error.h"

#include <utility>

namespace kinu::state {

detail::BuildScope &Ref::mountedScope() const {
    if (!mounted()) {
        throw DisposedError("a Ref was used after its provider was disposed or rebuilt");
    }
    return *m_scope;
}

ContainerHandle Ref::container() const {
    return ContainerHandle(mountedScope().graph->lifetime());
}

void Ref::invalidateSelf() const {
    mountedScope().element->markDirty();
}

void Ref::onDispose(std::function<void()> callback) const {
    if (!mounted()) {
        // The build is already over: nothing else would ever run the callback.
        callback();
        return;
    }
    // Runs when this build is replaced or its element disposed.
    m_scope->onDispose.push_back(std::move(callback));
}

} // namespace kinu::state
