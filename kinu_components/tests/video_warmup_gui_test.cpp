// The module view's video warm-up keeps the media backend off the way to the first frame: a
// window holding it is built and drawn without the backend, which then loads off the UI
// thread, and the warm-up's one blank video frame is drawn after it.

#include "common_widgets/kinu_images.h"
#include "common_widgets/video/video_pipeline_warmup.h"

#include "event_loop.h"
#include "media_backend_loaded.h"

#include <gtest/gtest.h>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <memory>

using kinu::testing::mediaBackendLoaded;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

TEST(VideoWarmup, TheWindowIsBuiltWithoutTheMediaBackendThatLoadsAfterItsFirstFrame) {
    ASSERT_FALSE(mediaBackendLoaded()) << "something of this test program loaded it before";
    QQmlEngine engine;
    kinu::installCommonWidgets(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kinu.Components\n"
                      "Window { width: 100; height: 100; visible: true; VideoWarmup {} }\n",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    auto *warmup = window->findChild<kinu::VideoPipelineWarmup *>();
    ASSERT_NE(warmup, nullptr);
    EXPECT_FALSE(mediaBackendLoaded()) << "building the window loaded the media backend";
    EXPECT_FALSE(warmup->wanted());

    bool drawn = false;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(),
                     [&] { drawn = true; });
    EXPECT_TRUE(waitUntil([&] { return drawn; }, 10s));
    EXPECT_TRUE(waitUntil([&] { return warmup->done(); }, 20s));
    EXPECT_TRUE(mediaBackendLoaded());
    EXPECT_EQ(warmup->videoOutput(), nullptr) << "the warm-up's video output stays";
}

} // namespace
