/*
 * Returns folder paths fixed at compile time through macros that the build must define.
 */
#include "default_paths.h"

namespace kinu::demo {

std::string defaultDataDir() {
    return KINU_DEMO_DATA_DIR;
}

std::string defaultMediaDir() {
    return KINU_DEMO_MEDIA_DIR;
}

std::string defaultGeneratedMediaDir() {
    return KINU_DEMO_GENERATED_MEDIA_DIR;
}

} // namespace kinu::demo
