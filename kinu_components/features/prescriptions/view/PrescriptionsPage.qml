pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The prescriptions start page: the loading list, the content or the error
// screen, by the state of the prescriptions list.
KinuPage {
    id: page

    background: null

    PrescriptionsPageModel {
        id: prescriptions
    }

    PrescriptionsLoadingList {
        anchors.fill: parent
        visible: prescriptions.status === "loading"
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: prescriptions.status === "data" ? 1 : 0

        delegate: PrescriptionsContentList {
            width: page.width
            height: page.height
            sections: prescriptions.sections
            onOpen: (prescriptionIndex, prescribedExerciseId) => prescriptions.openPrescription(prescriptionIndex, prescribedExerciseId)
        }
    }

    Repeater {
        model: prescriptions.status === "error" ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}
