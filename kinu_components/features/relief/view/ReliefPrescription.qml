pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// An exercise step of a relief flow: the player without a prescription
// index, whose timer end and "next" ask the flow for the next page instead of
// opening the next-exercise preview.
Item {
    id: root

    property string reliefId
    property string prescribedExerciseId

    ReliefFlowModel {
        id: flow

        reliefId: root.reliefId
    }

    PrescriptionPageModel {
        id: exercise

        prescribedExerciseId: root.prescribedExerciseId
    }

    PageStatusSwitch {
        anchors.fill: parent
        status: exercise.status

        placeholder: PrescriptionLoading {}

        content: PrescriptionScreen {
            prescribedExercise: exercise.prescribedExercise
            exerciseVideo: exercise.exerciseVideo
            hasFinishedAction: true
            onFinished: flow.fetchNextPage()
        }
    }
}
