import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// The shared, muted, looping playback of the video at `url` (one controller per URL for every
// widget showing it), in a box 375 high: the video centred at its own aspect ratio once it is
// ready, a circular progress indicator before, EmptyVideo when it cannot be played.
Item {
    id: root

    property string url

    implicitWidth: 375
    implicitHeight: 375
    height: 375

    CachedVideoPlayerWidgetModel {
        id: model

        url: root.url
        videoOutput: frame.output
    }

    VideoFrame {
        id: frame

        anchors.fill: parent
        videoObjectName: "cachedVideoPlayerWidgetVideo"
        initialized: model.initialized
        failed: model.failed
        aspectRatio: model.aspectRatio

        BusyIndicator {
            objectName: "cachedVideoPlayerWidgetLoading"
            anchors.centerIn: parent
            running: frame.loading
            visible: running
            Accessible.name: qsTr("Loading")
            palette.dark: Theme.app.primary
        }
    }
}
