import QtQuick
import QtMultimedia
import Kinu.Components

// The inside of every video view, filling the box it is given: while the video loads, the
// placeholder the view puts in it as children (a progress indicator, the shimmer, or nothing);
// EmptyVideo once the video has failed; the video centred at its own aspect ratio once it is
// ready. `output` is the VideoOutput that the view's companion feeds.
Item {
    id: root

    property bool initialized: false
    property bool failed: false
    property real aspectRatio: 1
    readonly property bool loading: !initialized && !failed
    readonly property alias output: video
    property alias videoObjectName: video.objectName
    default property alias placeholder: placeholderBox.data

    Item {
        id: placeholderBox

        anchors.fill: parent
        visible: root.loading
    }

    EmptyVideo {
        anchors.fill: parent
        visible: root.failed
    }

    VideoOutput {
        id: video

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * root.aspectRatio)
        height: width / root.aspectRatio
        fillMode: VideoOutput.PreserveAspectFit
        visible: root.initialized
    }
}
