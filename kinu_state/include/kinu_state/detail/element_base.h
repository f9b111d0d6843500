#pragma once

#include "kinu_state/detail/build_scope.h"
#include "kinu_state/detail/listener.h"
#include "kinu_state/detail/provider_key.h"
#include "kinu_state/lifetime.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace kinu::state::detail {

class Graph;

// The container's record of one provider or family member: its current build (scope), the
// listeners attached to it, the listeners its build attached to other elements, and whether it
// is out of date. Typed subclasses hold the value and run the build.
//
// Freshness: an element is `dirty` when it must rebuild (a dependency changed or it was
// invalidated) and `stale` when one of its dependencies, directly or further down, is dirty.
// Reading an element first brings its dependencies up to date, then rebuilds it if it is dirty,
// so every element rebuilds once per change however many of its dependencies changed.
class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    ElementBase(Graph &graph, ProviderKey key, QString name, Lifetime lifetime);
    virtual ~ElementBase();
    ElementBase(const ElementBase &) = delete;
    ElementBase &operator=(const ElementBase &) = delete;

    const ProviderKey &key() const { return m_key; }
    const QString &name() const { return m_name; }
    Lifetime lifetime() const { return m_lifetime; }
    bool disposed() const { return m_disposed; }
    bool building() const { return m_building; }

    // First build, right after the graph adopted the element.
    void mount();
    // Rebuild once before the next read, at the latest on the next event-loop turn.
    void markDirty();
    // Rebuilds now if this element or one of its dependencies is out of date.
    void ensureFresh();
    // Ends the current build and detaches every listener. Only the graph disposes elements.
    void dispose();

    // Attaches `listener` to this element; `owner` is the element whose current build wants it
    // (it goes with that build), or null for subscriptions and awaits.
    void attach(const std::shared_ptr<ListenerBase> &listener, ElementBase *owner);
    void removeListener(ListenerBase *listener);
    bool hasListeners() const { return !m_listeners.empty(); }
    // Whether another element's build watches or listens to this one.
    bool hasDependents() const;
    // Whether the current build already watches `target` as a whole.
    bool watchesWhole(const ElementBase &target) const;

protected:
    // Runs one build for `scope`; stores the value (or starts the asynchronous build).
    virtual void build(const std::shared_ptr<BuildScope> &scope) = 0;
    // Releases what the typed element holds beyond its value, after disposal.
    virtual void released() {}

    std::vector<std::shared_ptr<ListenerBase>> listenerSnapshot() const { return m_listeners; }

    class BuildingGuard {
    public:
        explicit BuildingGuard(ElementBase &element)
            : m_element(element) {
            m_element.m_building = true;
        }
        ~BuildingGuard() { m_element.m_building = false; }
        BuildingGuard(const BuildingGuard &) = delete;
        BuildingGuard &operator=(const BuildingGuard &) = delete;

    private:
        ElementBase &m_element;
    };

private:
    void rebuild();
    void startBuild();
    void retireBuild();
    void markStale();
    std::vector<ElementBase *> dependencies() const;

    Graph &m_graph;
    const ProviderKey m_key;
    const QString m_name;
    const Lifetime m_lifetime;
    std::shared_ptr<BuildScope> m_scope;
    std::vector<std::shared_ptr<ListenerBase>> m_listeners; // attached to this element
    std::vector<std::shared_ptr<ListenerBase>> m_owned;     // the current build's, on others
    bool m_dirty = false;
    bool m_stale = false;
    bool m_building = false;
    bool m_disposed = false;
};

// Throws std::logic_error when `element` is read while its own build runs.
void throwIfBuilding(const ElementBase &element);

} // namespace kinu::state::detail
