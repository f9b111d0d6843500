/*
 * Creates the element graph that a container owns, with the given overrides or with none.
 */
#include "kinu_state/container.h"

#include <utility>

namespace kinu::state {

Container::Container()
    : Container(std::vector<Override>{}) {}

Container::Container(std::vector<Override> overrides)
    : m_graph(std::make_unique<detail::Graph>(std::move(overrides))) {}

Container::~Container() = default;

} // namespace kinu::state
