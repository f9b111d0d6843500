#pragma once

#include <QtCore/QString>

#include <chrono>

namespace kinu::media {

// Where the file cache keeps its files and how much it may keep. The module uses the defaults;
// tests give a folder of their own.
struct FileCacheSettings {
    // Empty: "kinu-module/media" under the application's cache location
    // (QStandardPaths::CacheLocation).
    QString folder;
    // The most the cached files may take together; least recently used files go first.
    qint64 maxBytes = 512LL * 1024 * 1024;
    // The most the files kept in memory for the run may take together: those fetched while the
    // folder could take no file (a full disk); least recently used ones go first, and a file
    // larger than this is not kept.
    qint64 maxMemoryBytes = 64LL * 1024 * 1024;
    // A download that receives nothing for this long is abandoned.
    std::chrono::milliseconds transferTimeout{60000};
    // How long after a lookup the new access times are written (lookups are frequent; one
    // write covers many of them).
    std::chrono::milliseconds indexWriteDelay{2000};

    bool operator==(const FileCacheSettings &) const = default;
};

} // namespace kinu::media
