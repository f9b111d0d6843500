#pragma once

// The common ground of the flows against the demo backend: the backend in
// this process, a module on it in a real window with a file cache of its own,
// a fake clock for the flows that run timers, and the host's message that
// opens a first page.

#include "module_harness.h"

#include <demo_backend/demo_backend.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/file_cache_provider.h>
#include <kinu_media/media_providers.h>
#include <persistence/offline/offline_store_provider.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace kinu::testing {

inline const std::string kDemoKey = "demo-key";

// The fixtures the demo backend ships with, beside this source tree.
inline QString demoDataDir() {
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .absoluteFilePath(QStringLiteral("../../demo_backend/data"));
}

// A fixture folder of its own: the shipped fixtures with `file` replaced by
// `json`, in `folder` (over what an earlier call wrote there).
inline bool writeFixtures(const QTemporaryDir &folder, const QString &file,
                          const QByteArray &json) {
    const QDir fixtures(demoDataDir());
    for (const QString &name : fixtures.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        if (name == file) {
            continue;
        }
        QFile::remove(folder.filePath(name));
        if (!QFile::copy(fixtures.filePath(name), folder.filePath(name))) {
            return false;
        }
    }
    QFile replaced(folder.filePath(file));
    return replaced.open(QIODevice::WriteOnly) && replaced.write(json) == json.size();
}

class DemoBackendFlow : public ::testing::Test {
protected:
    // Starts the backend with `options` and a new module on it, in place of
    // those before. `overrides` come on top of the fixture's file cache, which
    // stays for the whole test, so a second module finds what the first
    // cached.
    void start(demo::Options options, std::vector<state::Override> overrides = {}) {
        harness.reset();
        backend = std::make_unique<demo::DemoBackend>(std::move(options));
        backend->start();
        media::FileCacheSettings cache;
        cache.folder = cacheDir.path();
        overrides.push_back(state::overrideWithValue(fileCacheSettingsProvider, cache));
        overrides.push_back(
            state::overrideWithValue(offlineStoreFolderProvider, offlineDir.path()));
        harness = std::make_unique<ModuleHarness>(std::move(overrides));
    }

    // The module's clock made the fixture's `clock`, for `start`.
    state::Override fakeClock() const {
        return state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock));
    }

    // The host's message opening `startingPage` for `userId` against the
    // backend; `extra` is added to it as it is (`"theme":{...}`).
    std::string hostMessage(const std::string &startingPage,
                            const std::string &userId = "demo-user",
                            const std::string &extra = {}) const {
        std::string message = R"({"startingPage":")" + startingPage + R"(","apiKey":")" + kDemoKey +
                              R"(","userId":")" + userId + R"(","apiBaseUrl":")" +
                              backend->baseUrl() + R"(")";
        if (!extra.empty()) {
            message += "," + extra;
        }
        return message + "}";
    }

    ModuleHarness &h() { return *harness; }
    UiDriver &ui() { return harness->ui(); }

    QTemporaryDir cacheDir;
    // The module's offline database, kept for the whole test as the cache is.
    QTemporaryDir offlineDir;
    std::shared_ptr<media::FakeClock> clock = std::make_shared<media::FakeClock>();
    std::unique_ptr<demo::DemoBackend> backend;
    std::unique_ptr<ModuleHarness> harness;
};

} // namespace kinu::testing
