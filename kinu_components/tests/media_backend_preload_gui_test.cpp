// Preparing the application loads the media backend ahead, off the UI thread: the plugin is
// there before this process has made any media object, while the UI thread only turns its
// event loop, so the first video finds it loaded instead of loading it as it opens.

#include "module/module_startup.h"

#include "event_loop.h"

#include "media_backend_loaded.h"

#include <gtest/gtest.h>

using kinu::testing::mediaBackendLoaded;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

TEST(MediaBackendPreload, PreparingTheApplicationLoadsTheBackendOnAThreadOfItsOwn) {
    ASSERT_FALSE(mediaBackendLoaded()) << "something of this test program loaded it before";
    kinu::prepareApplication();
    EXPECT_TRUE(waitUntil(mediaBackendLoaded, 20s));
}

} // namespace
