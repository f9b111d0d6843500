#pragma once

#include "kinu_state/detail/element_base.h"
#include "kinu_state/detail/provider_key.h"
#include "kinu_state/detail/scheduler.h"
#include "kinu_state/disposed_error.h"
#include "kinu_state/override.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace kinu::state::detail {

// The elements of one container, by key, and the work left for the next event-loop turn:
// rebuilding dirty elements and disposing auto-dispose elements nobody listens to.
class Graph {
public:
    explicit Graph(std::vector<Override> overrides);
    // Disposes every element, dependents before their dependencies.
    ~Graph();
    Graph(const Graph &) = delete;
    Graph &operator=(const Graph &) = delete;

    // The element of `provider`, created (with its override, if any) and built if missing.
    template <typename P> typename P::Element &obtain(const P &provider);

    ElementBase *find(const ProviderKey &key) const;
    void invalidate(const ProviderKey &key);
    void invalidateFamily(const void *origin);

    void scheduleRebuild(ElementBase &element);
    void scheduleDisposeCheck(ElementBase &element);

    // Points at this graph until its destruction begins; a ContainerHandle keeps a weak copy.
    std::weak_ptr<Graph *> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<ElementBase> makeOverridden(const ProviderKey &key);
    ElementBase &adopt(std::shared_ptr<ElementBase> element);
    void flush();
    void disposeUnused();
    void disposeElement(const std::shared_ptr<ElementBase> &element);

    std::vector<Override> m_overrides;
    std::unordered_map<ProviderKey, std::shared_ptr<ElementBase>, ProviderKeyHash> m_elements;
    std::vector<std::weak_ptr<ElementBase>> m_dirty;
    std::vector<std::weak_ptr<ElementBase>> m_candidates;
    bool m_tearingDown = false;
    Scheduler m_scheduler;
    std::shared_ptr<Graph *> m_lifetime = std::make_shared<Graph *>(this);
};

template <typename P> typename P::Element &Graph::obtain(const P &provider) {
    ProviderKey key = provider.key();
    ElementBase *element = find(key);
    if (element == nullptr) {
        if (m_tearingDown) {
            throw DisposedError("the container is being destroyed");
        }
        std::shared_ptr<ElementBase> created = makeOverridden(key);
        if (!created) {
            created = provider.makeElement(*this, {});
        }
        element = &adopt(std::move(created));
    }
    // Keys are unique to one definition, and an override makes the definition's element type.
    return static_cast<typename P::Element &>(*element);
}

} // namespace kinu::state::detail
