#pragma once

#include <QtCore/QtGlobal>

namespace kinu {

// The desktop module (`kinu_module [--config FILE] [--channel stdio]`), from
// start to the end of the process. It lives in libKinuModule, which exports it
// for bin/kinu_module alone; it is not a part of the public API.
[[noreturn]] Q_DECL_EXPORT void runDesktopModule(int argc, char *argv[]);

} // namespace kinu
