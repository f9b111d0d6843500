import QtQuick
import Kinu.Components

// A video player with a controller of its own, made when it is first shown from `cachedFile`
// (the local copy, or empty to stream `url`): looping, full volume, playing as soon as it is
// ready. VideoLoading until then, then the video at its aspect ratio; EmptyVideo when it
// cannot be played.
Item {
    id: root

    property string url
    property string cachedFile
    readonly property alias controller: state.controller

    VideoPlayerControlsState {
        id: state

        url: root.url
        cachedFile: root.cachedFile
        videoOutput: frame.output
    }

    VideoFrame {
        id: frame

        anchors.fill: parent
        videoObjectName: "kinuVideoPlayerVideo"
        initialized: state.initialized
        failed: state.failed
        aspectRatio: state.aspectRatio

        VideoLoading {
            anchors.fill: parent
        }
    }
}
