/*
 * Runs the life of one provider element: build, rebuild, dispose, and the listener links to other
 * elements. A link sits in the target's m_listeners and, if another element made it, also in that
 * owner's m_owned. Invalidation travels to dependents as stale marks only; ensureFresh() then
 * walks back through the dependencies and rebuilds what really is dirty.
 */
#include "kinu_state/detail/element_base.h"

#include "kinu_state/detail/graph.h"
#include "kinu_state/detail/guarded.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kinu::state::detail {

ElementBase::ElementBase(Graph &graph, ProviderKey key, QString name, Lifetime lifetime)
    : m_graph(graph)
    , m_key(std::move(key))
    , m_name(std::move(name))
    , m_lifetime(lifetime) {}

ElementBase::~ElementBase() = default;

void ElementBase::mount() {
    startBuild();
}

void ElementBase::markDirty() {
    if (m_disposed) {
        return;
    }
    // One queue entry per pending rebuild. The stale marks below go out regardless, since a
    // dependent may have cleared its own meanwhile.
    if (!m_dirty) {
        m_dirty = true;
        m_graph.scheduleRebuild(*this);
    }
    for (const auto &listener : m_listeners) {
        if (listener->owner != nullptr && listener->isWatch()) {
            listener->owner->markStale();
        }
    }
}

void ElementBase::markStale() {
    // Stopping at an element already marked keeps shared dependents from being walked again.
    if (m_stale || m_disposed) {
        return;
    }
    m_stale = true;
    for (const auto &listener : m_listeners) {
        if (listener->owner != nullptr && listener->isWatch()) {
            listener->owner->markStale();
        }
    }
}

// If C watches B and B watches A, marking A dirty leaves B and C stale. Refreshing C refreshes B,
// then A; when A's value comes out unchanged, neither B nor C rebuilds.
void ElementBase::ensureFresh() {
    if (m_disposed || m_building) {
        return;
    }
    if (m_stale) {
        m_stale = false;
        // A dependency that rebuilds with a new value marks this element dirty.
        for (ElementBase *dependency : dependencies()) {
            dependency->ensureFresh();
        }
    }
    if (m_dirty && !m_disposed) {
        rebuild();
    }
}

void ElementBase::rebuild() {
    // Cleared before the build, so a mark that arrives while it runs survives and causes another
    // rebuild.
    m_dirty = false;
    m_stale = false;
    retireBuild();
    startBuild();
}

void ElementBase::startBuild() {
    m_scope = std::make_shared<BuildScope>();
    m_scope->graph = &m_graph;
    m_scope->element = this;
    // A local reference keeps the scope alive even if m_scope is replaced during the build.
    const std::shared_ptr<BuildScope> scope = m_scope;
    build(scope);
}

void ElementBase::retireBuild() {
    const std::shared_ptr<BuildScope> old = std::exchange(m_scope, nullptr);
    if (old) {
        old->graph = nullptr;
        old->element = nullptr;
    }
    // The previous build's dependencies go first, so nothing its onDispose callbacks change
    // marks this element dirty again.
    for (const auto &listener : std::exchange(m_owned, {})) {
        // The target is null when that element was disposed first.
        if (listener->target != nullptr) {
            listener->target->removeListener(listener.get());
        }
    }
    if (old) {
        for (auto &callback : std::exchange(old->onDispose, {})) {
            guarded(QStringLiteral("an onDispose callback of ") + m_name, callback);
        }
    }
}

void ElementBase::dispose() {
    if (m_disposed) {
        return;
    }
    // Set first: a nested dispose() returns at once, and listeners removed from here on queue no
    // dispose check.
    m_disposed = true;
    m_dirty = false;
    m_stale = false;
    retireBuild();
    for (const auto &listener : std::exchange(m_listeners, {})) {
        listener->target = nullptr;
        if (listener->onDisposed) {
            guarded(QStringLiteral("a listener of ") + m_name, listener->onDisposed);
        }
    }
    released();
}

// Owner is null for a listener attached from outside the graph.
void ElementBase::attach(const std::shared_ptr<ListenerBase> &listener, ElementBase *owner) {
    listener->target = this;
    listener->owner = owner;
    m_listeners.push_back(listener);
    if (owner != nullptr) {
        owner->m_owned.push_back(listener);
    }
}

void ElementBase::removeListener(ListenerBase *listener) {
    const auto found =
        std::find_if(m_listeners.begin(), m_listeners.end(),
                     [listener](const auto &attached) { return attached.get() == listener; });
    if (found == m_listeners.end()) {
        return;
    }
    listener->target = nullptr;
    m_listeners.erase(found);
    // Only a check is queued, so a rebuild that drops and re-adds its watch in the same turn keeps
    // this element.
    if (m_listeners.empty() && m_lifetime == Lifetime::AutoDispose && !m_disposed) {
        m_graph.scheduleDisposeCheck(*this);
    }
}

bool ElementBase::hasDependents() const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [](const auto &listener) { return listener->owner != nullptr; });
}

bool ElementBase::watchesWhole(const ElementBase &target) const {
    return std::any_of(m_owned.begin(), m_owned.end(), [&target](const auto &listener) {
        return listener->target == &target && listener->kind == ListenerKind::Dependency;
    });
}

std::vector<ElementBase *> ElementBase::dependencies() const {
    std::vector<ElementBase *> result;
    for (const auto &listener : m_owned) {
        ElementBase *target = listener->target;
        // An element may watch one target through several listeners; it is listed once.
        if (target != nullptr && listener->isWatch() &&
            std::find(result.begin(), result.end(), target) == result.end()) {
            result.push_back(target);
        }
    }
    return result;
}

// ensureFresh() returns silently for a building element, so a cycle has to be reported here.
void throwIfBuilding(const ElementBase &element) {
    if (element.building()) {
        throw std::logic_error("circular dependency: " + element.name().toStdString() +
                               " was read while it builds");
    }
}

} // namespace kinu::state::detail
