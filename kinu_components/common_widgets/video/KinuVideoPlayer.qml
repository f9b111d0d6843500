import QtQuick
import QtMultimedia
import Kinu.Components

// A video player with a controller of its own, made when it is first shown from `cachedFile`
// (the local copy, or empty to stream `url`): looping, full volume, playing as soon as it is
// ready. VideoLoading until then, then the video at its aspect ratio.
Item {
    id: root

    property string url
    property string cachedFile
    readonly property alias controller: state.controller

    VideoPlayerControlsState {
        id: state

        url: root.url
        cachedFile: root.cachedFile
        videoOutput: video
    }

    VideoLoading {
        anchors.fill: parent
        visible: !state.initialized
    }

    VideoOutput {
        id: video

        objectName: "kinuVideoPlayerVideo"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * state.aspectRatio)
        height: width / state.aspectRatio
        fillMode: VideoOutput.PreserveAspectFit
        visible: state.initialized
    }
}
