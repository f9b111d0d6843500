// The pictures the module decodes ahead for the first frame are the ones its
// first page asks for, at the sizes it asks for them (in device pixels, so the
// test also runs at a device pixel ratio of 2): the page takes every one.

#include "tests/test_module.h"

#include "common_widgets/picture_image_provider.h"
#include "navigation/route.h"

#include <gtest/gtest.h>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include <memory>

namespace {

TEST(FirstFramePictures, TheDirectoryTakesEveryPictureDecodedAhead) {
    kinu::testing::AttachedModule attached;
    QQmlEngine &engine = attached.engine;
    auto *pictures = dynamic_cast<kinu::PictureImageProvider *>(
        engine.imageProvider(QLatin1String(kinu::PictureImageProvider::kId)));
    ASSERT_NE(pictures, nullptr);

    attached.module.preloadFirstPagePictures(&engine);
    EXPECT_EQ(pictures->pendingPreloads(),
              kinu::RouteTable::firstFramePictures(QStringLiteral("directory")).size());
    ASSERT_GT(pictures->pendingPreloads(), 0);

    QQmlComponent component(&engine, kinu::RouteTable::pageUrl(QStringLiteral("directory")));
    const std::unique_ptr<QObject> page(component.create());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(pictures->pendingPreloads(), 0);
}

} // namespace
