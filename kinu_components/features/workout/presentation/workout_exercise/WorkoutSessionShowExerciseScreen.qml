pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// Looks the move's video up in the file cache, then shows the exercise screen
// with the cached copy (or none, and the video streams); a white page before,
// the error screen when the cache fails.
Rectangle {
    id: root

    property SessionExercisesPageModel session
    property int generation: -1

    objectName: "workoutSessionExerciseLookup"
    color: Theme.app.pageBackground

    CachedVideoPlayerModel {
        id: cache

        url: root.session?.exerciseVideoUrl ?? ""
    }

    Repeater {
        model: cache.ready ? 1 : 0

        delegate: WorkoutSessionShowExerciseScreenContent {
            width: root.width
            height: root.height
            session: root.session
            generation: root.generation
            cachedFile: cache.cachedFile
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
