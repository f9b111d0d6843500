#pragma once

#include <services/platform.h>

namespace kinu::gallery {

// The gallery has no host view to close: dismissing does nothing.
class GalleryPlatform : public Platform {
public:
    void dismiss() override {}
};

} // namespace kinu::gallery
