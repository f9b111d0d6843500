#pragma once

#include <string>

namespace kinu::demo {

// The folders compiled in: fixtures and committed media from the source tree,
// and media generated while building (the benchmark clip) in the build tree.
std::string defaultDataDir();
std::string defaultMediaDir();
std::string defaultGeneratedMediaDir();

} // namespace kinu::demo
