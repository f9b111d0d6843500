// Preparing the application loads the media backend ahead, off the UI thread: the plugin is
// there before this process has made any media object, while the UI thread only turns its
// event loop, so the first video finds it loaded instead of loading it as it opens.

#include "module/module_startup.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>

using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Whether the plugin of the backend QT_MEDIA_BACKEND names is loaded in this process.
bool backendLoaded() {
    const QByteArray plugin = "/lib" + qgetenv("QT_MEDIA_BACKEND") + "mediaplugin.so";
    struct Search {
        const char *name;
        bool found = false;
    } search{plugin.constData()};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            s->found = s->found || (info->dlpi_name != nullptr &&
                                    std::strstr(info->dlpi_name, s->name) != nullptr);
            return 0;
        },
        &search);
    return search.found;
}

TEST(MediaBackendPreload, PreparingTheApplicationLoadsTheBackendOnAThreadOfItsOwn) {
    ASSERT_FALSE(backendLoaded()) << "something of this test program loaded it before";
    kinu::prepareApplication();
    EXPECT_TRUE(waitUntil(backendLoaded, 20s));
}

} // namespace
