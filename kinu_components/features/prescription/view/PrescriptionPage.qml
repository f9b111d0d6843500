pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The player page of one prescribed exercise: loads it by id and shows the
// player, its placeholder or the error screen.
KinuPage {
    id: page

    property int prescriptionIndex: -1
    // Ids are texts in QML (a number would not hold every id exactly).
    property string prescribedExerciseId

    background: null

    PrescriptionPageModel {
        id: exercise

        prescribedExerciseId: page.prescribedExerciseId
    }

    PrescriptionLoading {
        anchors.fill: parent
        visible: exercise.status === "loading"
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: exercise.status === "data" ? 1 : 0

        delegate: PrescriptionScreen {
            width: page.width
            height: page.height
            prescribedExercise: exercise.prescribedExercise
            exerciseVideo: exercise.exerciseVideo
            currentIndex: page.prescriptionIndex
        }
    }

    Repeater {
        model: exercise.status === "error" ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}
