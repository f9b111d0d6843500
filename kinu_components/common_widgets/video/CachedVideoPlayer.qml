import QtQuick
import Kinu.Components

// The video at `url` with sound: once the file cache answered (the local copy, or none on a
// first visit, which starts the copy), a KinuVideoPlayer of its own. VideoLoading before, and
// "Oops, something unexpected happened" when the cache lookup failed.
Item {
    id: root

    property string url

    CachedVideoPlayerModel {
        id: model

        url: root.url
    }

    VideoLoading {
        anchors.fill: parent
        visible: model.loading
    }

    Repeater {
        model: model.players

        KinuVideoPlayer {
            required property var modelData

            objectName: "cachedVideoPlayerPlayer"
            anchors.fill: parent
            url: modelData.url
            cachedFile: modelData.cachedFile
        }
    }

    Text {
        objectName: "cachedVideoPlayerError"
        anchors.centerIn: parent
        visible: model.failed
        text: "Oops, something unexpected happened"
        font: Theme.text.bodyMedium
        color: Theme.colors.kinuBlack
    }
}
