/*
 * Caps glibc's arenas through mallopt, which returns 1 on success, after checking both environment
 * variables through which the host may have set a number.
 */
#include "module/allocator_arenas.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kinu {

bool limitAllocatorArenas() {
#if defined(__GLIBC__)
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") ||
        qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.arena_max")) {
        return false;
    }
    return ::mallopt(M_ARENA_MAX, kMaxAllocatorArenas) == 1;
#else
    return false;
#endif
}

} // namespace kinu
