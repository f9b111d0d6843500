#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

class QObject;

namespace kinu::media {
class VideoController;
}

namespace kinu {

// Keeps one QML VideoOutput fed by one video controller: gives the output's video sink to the
// controller, and takes it back when either side changes or goes; keeps the output's
// `orientation` at the controller's, so that a video filmed in portrait stands upright in every
// view. Used by the companions of the video views.
class VideoOutputLink {
public:
    VideoOutputLink() = default;
    ~VideoOutputLink();
    VideoOutputLink(const VideoOutputLink &) = delete;
    VideoOutputLink &operator=(const VideoOutputLink &) = delete;

    // `output` is a VideoOutput item (anything with a `videoSink` property); null to unlink.
    void link(media::VideoController *controller, QObject *output);
    void unlink();

private:
    QPointer<media::VideoController> m_controller;
    QPointer<QObject> m_output;
    QMetaObject::Connection m_orientation;
};

} // namespace kinu
