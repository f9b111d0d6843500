/*
 * Holds the elements by key and batches their rebuilds and disposals into flushes run by the
 * scheduler. Elements report themselves through scheduleRebuild() and scheduleDisposeCheck(),
 * which queue weak references and request a flush. Overrides are consulted by makeOverridden(),
 * and adopt() registers and builds a new element.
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
    : overrides_(std::move(overrides))
    , scheduler_([this] { flush(); }) {}

Graph::~Graph() {
    // Set first, so the disposals below schedule no further work.
    tearingDown_ = true;
    *lifetime_ = nullptr;
    // Watchers go before what they watch: if C watches B and B watches A, the rounds dispose C, B,
    // then A.
    while (!elements_.empty()) {
        std::vector<std::shared_ptr<ElementBase>> leaves;
        for (const auto &entry : elements_) {
            if (!entry.second->hasDependents()) {
                leaves.push_back(entry.second);
            }
        }
        if (leaves.empty()) {
            // With no leaf left, the first element goes anyway, so each round makes progress.
            leaves.push_back(elements_.begin()->second);
        }
        for (const auto &element : leaves) {
            disposeElement(element);
        }
    }
}

ElementBase *Graph::find(const ProviderKey &key) const {
    const auto found = elements_.find(key);
    return found == elements_.end() ? nullptr : found->second.get();
}

void Graph::invalidate(const ProviderKey &key) {
    if (ElementBase *element = find(key)) {
        element->markDirty();
    }
}

void Graph::invalidateFamily(const void *origin) {
    for (const auto &entry : elements_) {
        if (entry.first.origin == origin) {
            entry.second->markDirty();
        }
    }
}

void Graph::scheduleRebuild(ElementBase &element) {
    if (tearingDown_) {
        return;
    }
    dirty_.push_back(element.weak_from_this());
    scheduler_.request();
}

void Graph::scheduleDisposeCheck(ElementBase &element) {
    if (tearingDown_) {
        return;
    }
    candidates_.push_back(element.weak_from_this());
    scheduler_.request();
}

// An override of a single key wins even when listed after a family-wide one; among several
// family-wide ones the first wins.
std::shared_ptr<ElementBase> Graph::makeOverridden(const ProviderKey &key) {
    const Override *familyWide = nullptr;
    for (const auto &candidate : overrides_) {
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
    // Registered before mount(), so a build that reaches its own key finds this element.
    elements_.emplace(adopted.key(), std::move(element));
    // An element nobody comes to watch goes on the next turn.
    if (adopted.lifetime() == Lifetime::AutoDispose) {
        scheduleDisposeCheck(adopted);
    }
    adopted.mount();
    return adopted;
}

void Graph::flush() {
    // Disposing first spares unused elements a rebuild.
    disposeUnused();
    for (int round = 0; !dirty_.empty(); ++round) {
        if (round == maxRebuildRounds) {
            qWarning("kinu_state: providers keep invalidating each other; rebuilding the rest "
                     "on the next turn");
            scheduler_.request();
            break;
        }
        // Elements dirtied during this round land in the emptied list and wait for the next round.
        for (const auto &weak : std::exchange(dirty_, {})) {
            if (const auto element = weak.lock()) {
                element->ensureFresh();
            }
        }
    }
    disposeUnused();
}

void Graph::disposeUnused() {
    // Disposing an element may remove the last listener of its dependencies, which queues them
    // here in turn.
    while (!candidates_.empty()) {
        for (const auto &weak : std::exchange(candidates_, {})) {
            const auto element = weak.lock();
            // Checked again, as the element may have gained a listener or been disposed since it
            // was queued.
            if (element && !element->disposed() && element->lifetime() == Lifetime::AutoDispose &&
                !element->hasListeners()) {
                disposeElement(element);
            }
        }
    }
}

void Graph::disposeElement(const std::shared_ptr<ElementBase> &element) {
    element->dispose();
    // The caller's shared_ptr keeps the element and its key alive while the map drops its entry.
    elements_.erase(element->key());
}

} // namespace kinu::state::detail
