#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// LeakSanitizer looks for leaks once main has returned, when the libraries loaded on the way
// (the GL driver, Qt's plugins) may have been unloaded again with the display: a leak of
// theirs would then come from an unknown module, which no suppression entry can name. Every
// library loaded by the end of the tests stays loaded.
static void keepLoadedLibraries() {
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
}
#endif

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    keepLoadedLibraries();
#endif
    return status;
}
