import QtQuick
import QtMultimedia
import Kinu.Components

// The video-slider answer input: once its player is ready, the assessment's
// video (not playing: the frame at the slider's position) centred at its own
// aspect ratio, 30 of space, and a slider from 0 to the video's length in
// whole seconds. Each move chooses the position in whole seconds.
Column {
    id: root

    property string url

    signal answered(string value)

    width: parent ? parent.width : 358

    VideoSliderModel {
        id: model

        url: root.url
        videoOutput: video
        onAnswered: value => root.answered(value)
    }

    Item {
        width: root.width
        height: model.ready ? 375 : 0
        visible: model.ready

        VideoOutput {
            id: video

            objectName: "videoSliderVideo"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * model.aspectRatio)
            height: width / model.aspectRatio
            fillMode: VideoOutput.PreserveAspectFit
        }
    }

    Item {
        width: 1
        height: model.ready ? 30 : 0
    }

    CustomSlider {
        objectName: "videoSlider"
        width: root.width
        visible: model.ready
        min: 0
        max: Math.max(1, model.durationSeconds)
        step: 0
        values: [model.position]
        accessibleName: qsTr("Answer")
        onDragging: (handleIndex, lowerValue) => model.drag(lowerValue)
    }
}
