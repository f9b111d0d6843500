#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace kinu {

// In the address-sanitized build, keeps every library loaded so far loaded to the end of the
// process; elsewhere it does nothing. LeakSanitizer looks for leaks once main has returned,
// when the libraries loaded on the way (the GL driver, Qt's plugins) may have been unloaded
// again with the display: a leak of theirs would then come from an unknown module, which no
// suppression entry can name, and what they still hold would look lost. Called as main ends.
inline void keepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/') {
                static_cast<std::vector<std::string> *>(data)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string &name : names) {
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

} // namespace kinu
