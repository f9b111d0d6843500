// The pictures the module decodes ahead for the first frame are the ones its
// first page asks for, at the sizes it asks for them (in device pixels, so the
// test also runs at a device pixel ratio of 2): the page takes every one.

#include "common_widgets/picture_image_provider.h"
#include "module/kinu_module.h"
#include "navigation/route.h"
#include "services/in_process_host_channel.h"
#include "services/platform.h"

#include <gtest/gtest.h>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include <memory>

namespace {

class NoPlatform : public kinu::Platform {
public:
    void dismiss() override {}
};

TEST(FirstFramePictures, TheDirectoryTakesEveryPictureDecodedAhead) {
    kinu::InProcessHostChannel channel(QStringLiteral("test"));
    NoPlatform platform;
    kinu::KinuModule module(&channel, &platform);
    QQmlEngine engine;
    module.attach(&engine);
    auto *pictures = dynamic_cast<kinu::PictureImageProvider *>(
        engine.imageProvider(QLatin1String(kinu::PictureImageProvider::kId)));
    ASSERT_NE(pictures, nullptr);

    module.preloadFirstPagePictures(&engine);
    EXPECT_EQ(pictures->pendingPreloads(),
              kinu::RouteTable::firstFramePictures(QStringLiteral("directory")).size());
    ASSERT_GT(pictures->pendingPreloads(), 0);

    QQmlComponent component(&engine, kinu::RouteTable::pageUrl(QStringLiteral("directory")));
    const std::unique_ptr<QObject> page(component.create());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(pictures->pendingPreloads(), 0);
}

} // namespace
