import QtQuick
import QtMultimedia
import Kinu.Components

// One blank video frame, a pixel in size, drawn under whatever covers it once the window has
// drawn its first frame, then taken away: the window's video pipeline is then built before
// the first video opens (see VideoPipelineWarmup).
Item {
    width: 1
    height: 1
    z: -1

    VideoPipelineWarmup {
        id: warmup

        videoOutput: loader.item
    }

    Loader {
        id: loader

        anchors.fill: parent
        active: !warmup.done
        sourceComponent: VideoOutput {}
    }
}
