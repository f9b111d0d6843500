#pragma once

#include "common_widgets/video/video_output_link.h"
#include "kinu_media/video_controller.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace kinu {

class ModuleHandle;

// The video controller a view makes for itself and releases when the view goes, shown in the
// view's VideoOutput. It is made with the module's player options and file cache, from the
// cached file when there is one, else from the cache's download or the network. A failed
// initialisation is reported only when an address could not be opened: a view closed before
// its video was ready, or a video with no address, is no failure worth a report.
class OwnedVideo {
public:
    OwnedVideo() = default;
    ~OwnedVideo();
    OwnedVideo(const OwnedVideo &) = delete;
    OwnedVideo &operator=(const OwnedVideo &) = delete;

    // Makes the controller, fed to the output; without a module, with the default player
    // options and no file cache.
    media::VideoController *open(ModuleHandle *module, const QString &url,
                                 const std::optional<QString> &cachedFile);
    // Starts the initialisation (its failure reported as `what`'s); `whenReady` runs once it is
    // done, unless `owner` went first.
    void initialize(const char *what, QObject *owner, std::function<void()> whenReady = {});

    // A VideoOutput item (anything with a `videoSink` property), or null.
    void setOutput(QObject *output);

    // Null until opened.
    media::VideoController *controller() const { return m_controller.get(); }
    bool initialized() const { return m_controller && m_controller->isInitialized(); }
    bool failed() const { return m_controller && m_controller->hasError(); }
    qreal aspectRatio() const { return m_controller ? m_controller->aspectRatio() : 1.0; }

private:
    std::shared_ptr<media::VideoController> m_controller;
    QPointer<QObject> m_output;
    VideoOutputLink m_link;
};

} // namespace kinu
