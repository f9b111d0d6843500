#pragma once

#include <functional>
#include <vector>

namespace kinu::state::detail {

class ElementBase;
class Graph;

// What all copies of one build's `Ref` share. Unmounted (both pointers null) once the element
// is disposed or rebuilt, so a coroutine holding a Ref can tell that its owner is gone.
struct BuildScope {
    Graph *graph = nullptr;
    ElementBase *element = nullptr;
    std::vector<std::function<void()>> onDispose;
};

} // namespace kinu::state::detail
