/*
 * Carries one element through build, invalidation, rebuild and disposal. A change moves in two
 * phases: markDirty() queues a rebuild and pushes stale marks to the watchers, then ensureFresh()
 * pulls, refreshing dependencies before deciding whether to rebuild. A listener owned by an
 * element sits in two lists, the target's listeners_ and the owner's owned_, so detaching has to
 * keep both ends in step.
 */
#include "kinu_state/detail/element_base.h"

#include "kinu_state/detail/graph.h"
#include "kinu_state/detail/guarded.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kinu::state::detail {

ElementBase::ElementBase(Graph &graph, ProviderKey key, QString name, Lifetime lifetime)
    : graph_(graph)
    , key_(std::move(key))
    , name_(std::move(name))
    , lifetime_(lifetime) {}

ElementBase::~ElementBase() = default;

void ElementBase::mount() {
    startBuild();
}

void ElementBase::markDirty() {
    if (disposed_) {
        return;
    }
    if (!dirty_) {
        dirty_ = true;
        graph_.scheduleRebuild(*this);
    }
    // Runs even when already dirty, since a watcher attached after the first call carries no mark
    // yet.
    for (const auto &listener : listeners_) {
        if (listener->owner != nullptr && listener->isWatch()) {
            listener->owner->markStale();
        }
    }
}

void ElementBase::markStale() {
    // Stopping at a stale element also means that a watcher reached by two paths is walked once.
    if (stale_ || disposed_) {
        return;
    }
    stale_ = true;
    for (const auto &listener : listeners_) {
        if (listener->owner != nullptr && listener->isWatch()) {
            listener->owner->markStale();
        }
    }
}

void ElementBase::ensureFresh() {
    if (disposed_ || building_) {
        return;
    }
    if (stale_) {
        stale_ = false;
        // A dependency that rebuilds with a new value marks this element dirty.
        for (ElementBase *dependency : dependencies()) {
            dependency->ensureFresh();
        }
    }
    // An element that was only stale, and that its dependencies left clean, keeps its value
    // without a rebuild.
    if (dirty_ && !disposed_) {
        rebuild();
    }
}

void ElementBase::rebuild() {
    // Cleared before the build, so an invalidation made during it queues another rebuild instead
    // of being lost.
    dirty_ = false;
    stale_ = false;
    retireBuild();
    startBuild();
}

void ElementBase::startBuild() {
    scope_ = std::make_shared<BuildScope>();
    scope_->graph = &graph_;
    scope_->element = this;
    // This local reference keeps the scope alive through build(), even if scope_ is reset
    // meanwhile.
    const std::shared_ptr<BuildScope> scope = scope_;
    build(scope);
}

void ElementBase::retireBuild() {
    const std::shared_ptr<BuildScope> old = std::exchange(scope_, nullptr);
    if (old) {
        // Every copy of the Ref shares this scope, so clearing it unmounts them all, including
        // those held in suspended coroutines.
        old->graph = nullptr;
        old->element = nullptr;
    }
    // The previous build's dependencies go first, so nothing its onDispose callbacks change
    // marks this element dirty again.
    for (const auto &listener : std::exchange(owned_, {})) {
        // The target is null when that element was disposed first.
        if (listener->target != nullptr) {
            listener->target->removeListener(listener.get());
        }
    }
    if (old) {
        for (auto &callback : std::exchange(old->onDispose, {})) {
            guarded(QStringLiteral("an onDispose callback of ") + name_, callback);
        }
    }
}

void ElementBase::dispose() {
    if (disposed_) {
        return;
    }
    // Set before any callback runs: from here markDirty() does nothing and removeListener() asks
    // for no dispose check.
    disposed_ = true;
    dirty_ = false;
    stale_ = false;
    retireBuild();
    for (const auto &listener : std::exchange(listeners_, {})) {
        listener->target = nullptr;
        if (listener->onDisposed) {
            guarded(QStringLiteral("a listener of ") + name_, listener->onDisposed);
        }
    }
    released();
}

// With an owner, the listener also joins owned_, so retiring the owner's build detaches it; a null
// owner means it does not count as a dependent.
void ElementBase::attach(const std::shared_ptr<ListenerBase> &listener, ElementBase *owner) {
    listener->target = this;
    listener->owner = owner;
    listeners_.push_back(listener);
    if (owner != nullptr) {
        owner->owned_.push_back(listener);
    }
}

void ElementBase::removeListener(ListenerBase *listener) {
    const auto found =
        std::find_if(listeners_.begin(), listeners_.end(),
                     [listener](const auto &attached) { return attached.get() == listener; });
    if (found == listeners_.end()) {
        return;
    }
    // Cleared before the erase, which may drop the last reference to the listener.
    listener->target = nullptr;
    listeners_.erase(found);
    // Only a check is queued, so a listener attached before it runs saves the element.
    if (listeners_.empty() && lifetime_ == Lifetime::AutoDispose && !disposed_) {
        graph_.scheduleDisposeCheck(*this);
    }
}

bool ElementBase::hasDependents() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto &listener) { return listener->owner != nullptr; });
}

bool ElementBase::watchesWhole(const ElementBase &target) const {
    return std::any_of(owned_.begin(), owned_.end(), [&target](const auto &listener) {
        return listener->target == &target && listener->kind == ListenerKind::Dependency;
    });
}

// Each target appears once, in the order first watched, however many watches point at it.
std::vector<ElementBase *> ElementBase::dependencies() const {
    std::vector<ElementBase *> result;
    for (const auto &listener : owned_) {
        ElementBase *target = listener->target;
        if (target != nullptr && listener->isWatch() &&
            std::find(result.begin(), result.end(), target) == result.end()) {
            result.push_back(target);
        }
    }
    return result;
}

void throwIfBuilding(const ElementBase &element) {
    if (element.building()) {
        throw std::logic_error("circular dependency: " + element.name().toStdString() +
                               " was read while it builds");
    }
}

} // namespace kinu::state::detail
