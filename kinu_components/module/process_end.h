#pragma once

#include <cstdio>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kinu {

// Ends the process with `status` once main's own objects, the application object last, are
// gone: stdio is flushed and the process ends without the libraries' exit-time destructors.
// Qt 6.4's PulseAudio engine, a static of the multimedia library, closes its server connection
// from such a destructor without holding its mainloop's lock; the mainloop thread, woken by that
// very teardown, now and then runs beside it and takes the process down after main has returned
// (an abort in the mainloop, or a segmentation fault). In the address-sanitized build the leak
// check that would run at exit runs here first.
[[noreturn]] inline void endProcess(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace kinu
