// The module's storage is opened once its first page is drawn, while the
// directory needs neither: the first list page a user opens then makes no
// files and syncs none while it loads.

#include "module_harness.h"

#include <kinu_media/file_cache_provider.h>
#include <persistence/offline/offline_store_provider.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

TEST(StorageWarmup, TheCacheFolderAndTheOfflineDatabaseOpenOnceTheFirstPageIsDrawn) {
    ModuleHarness h;
    ASSERT_TRUE(h.waitForRoute("directory"));
    const QString database = h.container().read(offlineStoreProvider)->filePath();
    const QString files = h.container().read(fileCacheSettingsProvider).folder + "/files";
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(database); }, 10s)) << qPrintable(database);
    EXPECT_TRUE(QDir(files).exists()) << qPrintable(files);
}

} // namespace
