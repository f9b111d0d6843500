import QtQuick
import Kinu.Components

// One blank video frame, a pixel in size, drawn under whatever covers it once the window has
// drawn its first frame and the media backend has loaded, then taken away: the window's video
// pipeline is then built before the first video opens (see VideoPipelineWarmup). Until then
// no video output exists, and the media layer's QML types are not even imported
// (VideoWarmupOutput), so nothing of the media backend is on the way to the first frame.
Item {
    id: root

    width: 1
    height: 1
    z: -1

    VideoPipelineWarmup {
        id: warmup

        window: root.Window.window
        videoOutput: loader.item
    }

    Loader {
        id: loader

        anchors.fill: parent
        active: warmup.wanted
        source: "VideoWarmupOutput.qml"
    }
}
