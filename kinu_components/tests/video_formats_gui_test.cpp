// Videos as phones and encoders make them, in a real window: each codec and container the
// module meets, a picture taller than wide, a phone's portrait recording (landscape frames with
// a rotation in the file), and an HLS stream. Each plays in the shared video widget, loops,
// stands upright and fits inside its box at its own aspect ratio, with the box's colour around.
// The clips are made with ffmpeg at test time, into the build folder.

#include "tests/media_clips.h"
#include "tests/media_test_server.h"

#include "common_widgets/video/cached_video_player_widget_model.h"
#include "tests/test_module.h"

#include "kinu_media/file_cache_provider.h"
#include "kinu_media/video_controller.h"
#include "kinu_media/video_player_providers.h"
#include "module/kinu_module.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>

using kinu::media::VideoController;
using kinu::testing::MediaTestServer;
using kinu::testing::runFfmpeg;
using kinu::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// One kind of video: how ffmpeg makes it from an upright picture, and the picture's shape.
struct VideoKind {
    const char *name;
    // The upright picture's size.
    int width;
    int height;
    // Filters after the picture is drawn (turning it as a phone's sensor stores it).
    const char *turn;
    // The encoder and container options; the file name's extension.
    QStringList encoding;
    const char *extension;
    // The rotation written into the file, so that a player turns the frames back upright.
    const char *rotation;
    bool hls;
};

// The upright picture: ffmpeg's test pattern with a red band across its top and a blue one
// across its bottom, so that a picture shown on its side or upside down is seen.
QString uprightPicture(int width, int height) {
    return QStringLiteral("testsrc2=s=%1x%2:r=25:d=1,"
                          "drawbox=x=0:y=0:w=iw:h=ih/4:color=red:t=fill,"
                          "drawbox=x=0:y=ih*3/4:w=iw:h=ih/4:color=blue:t=fill")
        .arg(width)
        .arg(height);
}

const QStringList kH264{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "12"};

const VideoKind kKinds[] = {
    {"H264IndexFirst", 320, 180, "", kH264 + QStringList{"-movflags", "+faststart"}, "mp4", "",
     false},
    {"H264IndexLast", 320, 180, "", kH264, "mp4", "", false},
    {"Hevc",
     320,
     180,
     "",
     {"-c:v", "libx265", "-tag:v", "hvc1", "-x265-params", "log-level=error", "-pix_fmt",
      "yuv420p"},
     "mp4",
     "",
     false},
    {"Vp9WebM",
     320,
     180,
     "",
     {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"},
     "webm",
     "",
     false},
    {"Av1",
     320,
     180,
     "",
     {"-c:v", "libsvtav1", "-preset", "12", "-pix_fmt", "yuv420p"},
     "mp4",
     "",
     false},
    // A picture taller than wide, stored so.
    {"Portrait", 180, 320, "", kH264, "mp4", "", false},
    // A phone filming in portrait: landscape frames, marked to be turned a quarter clockwise.
    {"PhonePortrait", 180, 320, ",transpose=cclock", kH264, "mp4", "270", false},
    // Held the other way round.
    {"PhonePortraitTurnedOver", 180, 320, ",transpose=clock", kH264, "mp4", "90", false},
    {"PhoneUpsideDown", 320, 180, ",hflip,vflip", kH264, "mp4", "180", false},
    {"Hls", 320, 180, "", kH264, "m3u8", "", true},
};

const VideoKind &kindNamed(const char *name) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&](const VideoKind &kind) { return qstrcmp(kind.name, name) == 0; });
}

// Named in a failure's report.
void PrintTo(const VideoKind &kind, std::ostream *out) {
    *out << kind.name;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}
// The colour of the box the video is drawn in.
bool isBoxColour(QRgb pixel) {
    return qGreen(pixel) > 200 && qRed(pixel) < 40 && qBlue(pixel) < 40;
}

class VideoFormatsTest : public ::testing::TestWithParam<VideoKind> {
protected:
    static void SetUpTestSuite() {
        s_clips = new QTemporaryDir(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/video-formats-XXXXXX"));
        const QDir folder(s_clips->path());
        for (const VideoKind &kind : kKinds) {
            const QString upright = uprightPicture(kind.width, kind.height) + kind.turn;
            QStringList arguments{"-f", "lavfi", "-i", upright};
            arguments << kind.encoding;
            if (kind.hls) {
                folder.mkdir(kind.name);
                arguments << "-f"
                          << "hls"
                          << "-hls_time"
                          << "0.5"
                          << "-hls_playlist_type"
                          << "vod"
                          << "-hls_segment_filename"
                          << folder.filePath(QStringLiteral("%1/part%d.ts").arg(kind.name))
                          << folder.filePath(QStringLiteral("%1/list.m3u8").arg(kind.name));
                runFfmpeg(arguments);
                continue;
            }
            const QString file =
                folder.filePath(QStringLiteral("%1.%2").arg(kind.name, kind.extension));
            if (*kind.rotation == '\0') {
                runFfmpeg(arguments << file);
                continue;
            }
            // The rotation goes in as the file is written again, as a phone's recorder marks it.
            const QString frames = file + QStringLiteral(".frames.mp4");
            runFfmpeg(arguments << frames);
            runFfmpeg({"-i", frames, "-c", "copy", "-metadata:s:v:0",
                       QStringLiteral("rotate=%1").arg(kind.rotation), file});
        }
    }
    static void TearDownTestSuite() { delete s_clips; }

    VideoFormatsTest() {
        kinu::media::FileCacheSettings settings;
        settings.folder = m_cacheFolder.path();
        m_module = std::make_unique<kinu::KinuModule>(
            &m_channel, &m_platform,
            std::vector<kinu::state::Override>{
                kinu::state::overrideWithValue(kinu::fileCacheSettingsProvider, settings)});
        m_module->attach(m_view.engine());
        m_view.resize(390, 844);
        m_view.show();
    }
    ~VideoFormatsTest() override {
        delete m_root;
        kinu::testing::nextTurn();
    }

    // Serves the clip of `kind` (an HLS playlist with its segments); its address.
    QString serve(const VideoKind &kind) {
        const QDir folder(s_clips->path());
        if (!kind.hls) {
            const QString path = QStringLiteral("/%1.%2").arg(kind.name, kind.extension);
            m_server.serve(path, {kinu::testing::fileBytes(folder.filePath(path.mid(1))), 200,
                                  QByteArray("video/") + kind.extension});
            return m_server.url(path);
        }
        QDirIterator files(folder.filePath(kind.name), QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            const bool playlist = file.endsWith(QLatin1String(".m3u8"));
            m_server.serve(QStringLiteral("/%1/%2").arg(kind.name, files.fileName()),
                           {kinu::testing::fileBytes(file), 200,
                            playlist ? "application/vnd.apple.mpegurl" : "video/mp2t"});
        }
        return m_server.url(QStringLiteral("/%1/list.m3u8").arg(kind.name));
    }

    // Shows `view` (a video view of Kinu.Components, 390 wide, taking the address "%1") in a box
    // of 390 × 375 in a colour of its own.
    void showInBox(const QString &view, const QString &url) {
        QQmlComponent component(m_view.engine());
        component.setData(
            (QStringLiteral("import QtQuick\nimport Kinu.Components\n"
                            "Rectangle { width: 390; height: 375; color: \"#00ff00\"\n") +
             view.arg(url) + QStringLiteral("\n}"))
                .toUtf8(),
            QUrl());
        m_root = qobject_cast<QQuickItem *>(component.create());
        ASSERT_NE(m_root, nullptr) << component.errorString().toStdString();
        m_root->setParentItem(m_view.contentItem());
    }

    // Whether the picture of `kind` stands upright in the box, centred at its aspect ratio, with
    // the box's colour around it.
    bool uprightInBox(const VideoKind &kind) {
        const double scale = std::min(390.0 / kind.width, 375.0 / kind.height);
        const QRectF picture((390 - kind.width * scale) / 2, (375 - kind.height * scale) / 2,
                             kind.width * scale, kind.height * scale);
        const QImage window = m_view.grabWindow();
        const auto at = [&](double x, double y) {
            return window.pixel(m_root->mapToScene(QPointF(x, y)).toPoint());
        };
        const double middle = picture.center().x();
        bool fits = true;
        // Outside the picture, the box: above and below a wide one, beside a tall one.
        if (picture.top() > 4) {
            fits = isBoxColour(at(middle, picture.top() / 2)) &&
                   isBoxColour(at(middle, 375 - picture.top() / 2));
        }
        if (picture.left() > 4) {
            fits = fits && isBoxColour(at(picture.left() / 2, 187)) &&
                   isBoxColour(at(390 - picture.left() / 2, 187));
        }
        return fits && isRed(at(middle, picture.top() + picture.height() / 8)) &&
               isBlue(at(middle, picture.bottom() - picture.height() / 8));
    }

    static QTemporaryDir *s_clips;
    QTemporaryDir m_cacheFolder;
    MediaTestServer m_server;
    kinu::InProcessHostChannel m_channel{QStringLiteral("test")};
    kinu::testing::NoPlatform m_platform;
    std::unique_ptr<kinu::KinuModule> m_module;
    QQuickView m_view;
    QQuickItem *m_root = nullptr;
};

QTemporaryDir *VideoFormatsTest::s_clips = nullptr;

TEST_P(VideoFormatsTest, PlaysLoopsStandsUprightAndFitsItsBox) {
    const VideoKind &kind = GetParam();
    const QString url = serve(kind);
    showInBox(QStringLiteral(R"(CachedVideoPlayerWidget { width: 390; url: "%1" })"), url);
    ASSERT_NE(m_root, nullptr);
    auto *model = m_root->findChild<kinu::CachedVideoPlayerWidgetModel *>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return model->controller() != nullptr && model->controller()->isInitialized(); }));
    VideoController *controller = model->controller();
    EXPECT_NEAR(controller->aspectRatio(), double(kind.width) / kind.height, 0.02);
    // Looping: more frames than two runs through the clip (25 frames each) have, over at least
    // two restarts; a restart that only shows the last frame again adds none.
    ASSERT_TRUE(waitUntil(
        [&] { return controller->loopCount() >= 2 && controller->framesShown() > 60; }, 20s))
        << "loops: " << controller->loopCount() << ", frames: " << controller->framesShown();

    ASSERT_TRUE(waitUntil([&] { return uprightInBox(kind); }, 5s))
        << "the picture is not upright inside its box";

    if (kind.hls) {
        // A stream: nothing of it is kept in the file cache, nor fetched into it.
        EXPECT_FALSE(controller->source().isLocalFile());
        EXPECT_FALSE(m_module->container().read(kinu::fileCacheProvider)->contains(url));
        EXPECT_FALSE(m_module->container().read(kinu::fileCacheProvider)->isDownloading(url));
        QDirIterator kept(m_cacheFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (kept.hasNext()) {
            const QString file = kept.next();
            EXPECT_FALSE(kinu::testing::fileBytes(file).startsWith("#EXTM3U"))
                << file.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, VideoFormatsTest, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });

// The views with a player of their own (the previews and information sheets, and through the
// same link to their VideoOutput the video slider and the exercise screens) turn the picture
// as the shared widget does.
class OwnPlayerTest : public VideoFormatsTest {};

TEST_P(OwnPlayerTest, StandsUprightAndFitsItsBox) {
    const VideoKind &kind = GetParam();
    showInBox(QStringLiteral(R"(CachedVideoPlayer { width: 390; height: 375; url: "%1" })"),
              serve(kind));
    ASSERT_NE(m_root, nullptr);
    ASSERT_TRUE(waitUntil([&] { return uprightInBox(kind); }, 10s))
        << "the picture is not upright inside its box";
}

INSTANTIATE_TEST_SUITE_P(PortraitKinds, OwnPlayerTest,
                         ::testing::Values(kindNamed("Portrait"), kindNamed("PhonePortrait"),
                                           kindNamed("PhonePortraitTurnedOver"),
                                           kindNamed("PhoneUpsideDown")),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
