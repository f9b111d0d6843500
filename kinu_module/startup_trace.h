#pragma once

namespace kinu {

// The start-up trace: with KINU_STARTUP_TRACE=1 each step of the start is printed to stderr as
//   startup <ms since the process started> (+<ms since the step before>) <step>
// so that where the time to the first frame goes can be read off one run. Costs nothing
// otherwise.
namespace startupTrace {

void mark(const char *step);
bool enabled();

} // namespace startupTrace

} // namespace kinu
