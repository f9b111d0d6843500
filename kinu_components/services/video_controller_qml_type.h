#pragma once

#include "kinu_media/video_controller.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

namespace kinu {

// Makes the media library's VideoController a type of this QML module, so that
// the video views read a controller's properties with their types known. QML
// never makes one: the video player service does.
struct VideoControllerQmlType {
    Q_GADGET
    QML_FOREIGN(kinu::media::VideoController)
    QML_NAMED_ELEMENT(VideoController)
    QML_UNCREATABLE("video controllers are made by the video player service")
};

} // namespace kinu
