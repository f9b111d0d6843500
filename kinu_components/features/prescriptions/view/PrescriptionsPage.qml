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

    OfflineNotice {
        id: offlineNotice

        active: prescriptions.status === PageStatus.Data
    }

    PageStatusSwitch {
        anchors.top: offlineNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        status: prescriptions.status

        placeholder: PrescriptionsLoadingList {}

        content: PrescriptionsContentList {
            sections: prescriptions.sections
            onOpen: (prescriptionIndex, prescribedExerciseId) => prescriptions.openPrescription(prescriptionIndex, prescribedExerciseId)
        }
    }
}
