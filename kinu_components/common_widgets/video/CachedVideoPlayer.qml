pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The video at `url` with sound: once the file cache answered (the local copy, or none on a
// first visit, which starts the copy), a KinuVideoPlayer of its own. VideoLoading before, and
// "Oops, something unexpected happened" when the cache lookup failed.
Item {
    id: root

    property string url

    CachedVideoPlayerModel {
        id: cache

        url: root.url
    }

    VideoLoading {
        anchors.fill: parent
        visible: cache.loading
    }

    // Made once the cache answered, so that the player gets its address and
    // the cached copy together.
    Repeater {
        model: cache.ready ? 1 : 0

        KinuVideoPlayer {
            objectName: "cachedVideoPlayerPlayer"
            anchors.fill: parent
            url: cache.url
            cachedFile: cache.cachedFile
        }
    }

    Text {
        objectName: "cachedVideoPlayerError"
        anchors.centerIn: parent
        visible: cache.failed
        text: qsTr("Oops, something unexpected happened")
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        font: Theme.text.bodyMedium
        color: Theme.colors.kinuBlack
    }
}
