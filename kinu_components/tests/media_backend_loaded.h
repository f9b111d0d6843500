#pragma once

// Whether the plugin of the media backend QT_MEDIA_BACKEND names is loaded in this process.

#include <QtCore/QByteArray>

#include <link.h>

#include <cstring>

namespace kinu::testing {

inline bool mediaBackendLoaded() {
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

} // namespace kinu::testing
