pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Looks the exercise's video up in the file cache, then shows the player with
// the cached copy (or none, and the video streams); the placeholder before,
// the error screen when the cache fails.
Item {
    id: root

    property prescribedExercise prescribedExercise
    property string exerciseVideo
    // With a finished action of its own (relief flow), the end of the timer
    // and "next" report `finished` instead of opening the next-exercise
    // preview.
    property bool hasFinishedAction: false
    property int currentIndex: -1

    signal finished

    CachedVideoPlayerModel {
        id: cache

        url: root.exerciseVideo
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: cache.loading
    }

    Repeater {
        model: cache.ready ? 1 : 0

        delegate: PrescriptionContent {
            width: root.width
            height: root.height
            prescribedExercise: root.prescribedExercise
            cachedFile: cache.cachedFile
            hasFinishedAction: root.hasFinishedAction
            onFinished: root.finished()
            currentIndex: root.currentIndex
        }
    }

    Repeater {
        model: cache.failed ? 1 : 0

        delegate: ErrorScreen {
            width: root.width
            height: root.height
        }
    }
}
