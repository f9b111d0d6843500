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

    PageStatusSwitch {
        anchors.fill: parent
        status: exercise.status

        placeholder: PrescriptionLoading {}

        content: PrescriptionScreen {
            prescribedExercise: exercise.prescribedExercise
            exerciseVideo: exercise.exerciseVideo
            currentIndex: page.prescriptionIndex
        }
    }
}
