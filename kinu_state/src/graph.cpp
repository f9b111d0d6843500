/*
 * Owns the elements of a container by key and decides when they are rebuilt and disposed. Marked
 * elements and dispose candidates collect in two lists, and the scheduler calls flush() once to
 * work through both. The lists hold weak pointers, so an element that goes before the flush is
 * skipped.
 */
#include "kinu_state/detail/graph.h"

#include <QtCore/QtGlobal>

#include <utility>

namespace kinu::state::detail {

namespace {
// Rounds of rebuilds one flush runs before leaving the rest to the next turn, so an element
// that invalidates itself on every build cannot freeze the event loop.
constexpr int maxRebuildRounds = 100;
} // namespace

Graph::Graph(std::vector<Override> overrides)
    : m_overrides(std::move(overrides))
    , m_scheduler([this] { flush(); }) {}

Graph::~Graph() {
    // From here on, disposing elements queues no further work.
    m_tearingDown = true;
    *m_lifetime = nullptr;
    // Dependents go before what they depend on: if B watches A, the first round disposes B and the
    // second A.
    while (!m_elements.empty()) {
        std::vector<std::shared_ptr<ElementBase>> leaves;
        for (const auto &entry : m_elements) {
            if (!entry.second->hasDependents()) {
                leaves.push_back(entry.second);
            }
        }
        // Elements that depend on each other leave no leaf; taking one anyway lets the loop end.
        if (leaves.empty()) {
            leaves.push_back(m_elements.begin()->second);
        }
        for (const auto &element : leaves) {
            disposeElement(element);
        }
    }
}

ElementBase *Graph::find(const ProviderKey &key) const {
    const auto found = m_elements.find(key);
    return found == m_elements.end() ? nullptr : found->second.get();
}

void Graph::invalidate(const ProviderKey &key) {
    if (ElementBase *element = find(key)) {
        element->markDirty();
    }
}

void Graph::invalidateFamily(const void *origin) {
    for (const auto &entry : m_elements) {
        if (entry.first.origin == origin) {
            entry.second->markDirty();
        }
    }
}

void Graph::scheduleRebuild(ElementBase &element) {
    if (m_tearingDown) {
        return;
    }
    m_dirty.push_back(element.weak_from_this());
    m_scheduler.request();
}

void Graph::scheduleDisposeCheck(ElementBase &element) {
    if (m_tearingDown) {
        return;
    }
    m_candidates.push_back(element.weak_from_this());
    m_scheduler.request();
}

// An override for the exact key wins over a family-wide one wherever it stands in the list; among
// equals the first wins.
std::shared_ptr<ElementBase> Graph::makeOverridden(const ProviderKey &key) {
    const Override *familyWide = nullptr;
    for (const auto &candidate : m_overrides) {
        if (!candidate.matches(key)) {
            continue;
        }
        if (!candidate.wholeFamily()) {
            return candidate.make(*this, key);
        }
        if (familyWide == nullptr) {
            familyWide = &candidate;
        }
    }
    return familyWide != nullptr ? familyWide->make(*this, key) : nullptr;
}

ElementBase &Graph::adopt(std::shared_ptr<ElementBase> element) {
    ElementBase &adopted = *element;
    // Registered before mount(), so a lookup made during the build finds this element.
    m_elements.emplace(adopted.key(), std::move(element));
    // An element nobody comes to watch goes on the next turn.
    if (adopted.lifetime() == Lifetime::AutoDispose) {
        scheduleDisposeCheck(adopted);
    }
    adopted.mount();
    return adopted;
}

void Graph::flush() {
    // Unused elements go first, which spares them a rebuild.
    disposeUnused();
    for (int round = 0; !m_dirty.empty(); ++round) {
        if (round == maxRebuildRounds) {
            qWarning("kinu_state: providers keep invalidating each other; rebuilding the rest "
                     "on the next turn");
            m_scheduler.request();
            break;
        }
        // The list is swapped out, so elements marked during this round wait for the next one.
        for (const auto &weak : std::exchange(m_dirty, {})) {
            if (const auto element = weak.lock()) {
                element->ensureFresh();
            }
        }
    }
    // Rebuilds may have dropped their last watch on something.
    disposeUnused();
}

void Graph::disposeUnused() {
    // Disposing an element releases its dependencies, which can become candidates in turn.
    while (!m_candidates.empty()) {
        for (const auto &weak : std::exchange(m_candidates, {})) {
            const auto element = weak.lock();
            // Checked again because a listener may have arrived since, or the element may be
            // queued twice.
            if (element && !element->disposed() && element->lifetime() == Lifetime::AutoDispose &&
                !element->hasListeners()) {
                disposeElement(element);
            }
        }
    }
}

void Graph::disposeElement(const std::shared_ptr<ElementBase> &element) {
    element->dispose();
    m_elements.erase(element->key());
}

} // namespace kinu::state::detail
